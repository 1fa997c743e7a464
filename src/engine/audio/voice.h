#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

/// One clip sounding on the device, for as long as this lives. Internal to engine/audio.
class Voice {
public:
    Voice(const AudioClip& clip, float gain, float pitch, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetGain(float gain);
    bool IsSounding() const;

private:
    unsigned source = 0; // 0 when there is no device, no clip or no free channel
};

/// Seconds at a pitch of 1; 0 for a clip that cannot be read.
float ClipLength(const AudioClip& clip);

} // namespace engine
