/*
 * Starts, tracks and stops the voices of one scene object: a main voice that Play replaces, and a
 * list of one-shots. Both go through StartVoice, and changes of volume or muting are passed on to
 * the voices already held.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/voice.h"
#include "engine/scene/object.h"
#include "platform/services/service_event.h"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    voice = StartVoice(clip, loop);
    endless = loop;
    // A clip of 3 seconds at a pitch of 2 ends after 1.5. `loop` and `pitch` are captured here, so
    // changing them later does not affect IsPlaying.
    end = {pitch > 0 ? ClipLength(clip) / pitch : 0, TimeMode::Unscaled};
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    std::erase_if(oneShots, [](const auto& earlier) { return !earlier->IsSounding(); });
    if (auto started = StartVoice(shot, false)) oneShots.push_back(std::move(started));
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return voice && (endless || !end.HasPassed());
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    ApplyGain();
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    ApplyGain();
}

std::unique_ptr<Voice> AudioSource::StartVoice(const AudioClip& sound, bool looped) const {
    if (!sound || !object.IsActiveInTree()) return nullptr;
    platform::ReportServiceEvent(
        {"sound", sound.Name(), {{"pitch", pitch}, {"volume", volume}, {"muted", muted ? 1 : 0}}});
    // A muted sound starts too, at a gain of 0, so unmuting midway makes it heard.
    return std::make_unique<Voice>(sound, Gain(), pitch, looped);
}

void AudioSource::ApplyGain() {
    if (voice) voice->SetGain(Gain());
    for (const auto& shot : oneShots) shot->SetGain(Gain());
}

} // namespace engine
