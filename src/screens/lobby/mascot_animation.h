#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/widget.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace game {

/// One of twelve animal faces, which can hop and spin.
class MascotAnimation : public Placed<MascotAnimation> {
public:
    static constexpr int kLooks = 12;

    /// With `playAnimation` it spins by itself now and then.
    explicit MascotAnimation(bool playAnimation = false);

    /// `id` is from 0; any other than a look's shows nothing.
    void Init(int id);
    void PlaySpinAnimation();

    bool playAnimation;
    AudioClip interactSound{"mascot"};

private:
    void OnUpdate() override;

    Image& figure;
    Animator& animator;
    int idScrew = 0;
    float timer = 0;    // seconds
    float interval = 0; // seconds
};

} // namespace game
