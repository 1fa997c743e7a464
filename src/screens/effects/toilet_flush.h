#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace game {

/// An ambient sound that is heard every 40 to 59 seconds.
class ToiletFlush : public Component {
public:
    explicit ToiletFlush(AudioSource& audioSource) : audioSource(audioSource) {}

private:
    void OnStart() override { StartRoutine(Repeat()); }

    Routine Repeat() {
        while (true) {
            co_await Seconds(static_cast<float>(Random::Shared().Range(40, 60)));
            audioSource->Play();
        }
    }

    Ref<AudioSource> audioSource;
};

} // namespace game
