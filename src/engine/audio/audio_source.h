#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

/// Plays one clip of its own and any number of one-shots over it. Sound takes no notice of the time
/// scale, and stops when the object is deactivated. Every start is reported as a "sound" service event.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Starts `clip` from its beginning, in place of the clip that was playing.
    void Play();
    /// Plays on top of whatever sounds already.
    void PlayOneShot(const AudioClip& shot);
    /// The one-shots too.
    void Stop();
    /// Whether `clip` plays. Goes by the frame clock, so it is the same with and without a device.
    bool IsPlaying() const;

    /// 0..1. Volume and muting also reach what is sounding.
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

    void OnDisable() override { Stop(); }

    // These count from the next start.
    AudioClip clip;
    float pitch = 1; ///< 2 is an octave up, and twice as fast
    bool loop = false;

private:
    std::unique_ptr<Voice> StartVoice(const AudioClip& sound, bool looped) const;
    float Gain() const { return muted ? 0 : volume; }
    void ApplyGain();

    float volume = 1;
    bool muted = false;
    bool endless = false;
    Deadline end;
    std::unique_ptr<Voice> voice;
    std::vector<std::unique_ptr<Voice>> oneShots;
};

} // namespace engine
