#pragma once

#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/event.h"

namespace engine {

/// Shows a particle effect in the world, facing the camera. Switching it off removes its particles.
class ParticleEmitter : public Renderer, public Particles {
public:
    explicit ParticleEmitter(ParticleEffect effect = {}) : Particles(std::move(effect)) {}

    bool playOnEnable = true;
    /// Particles stay where they were born when the emitter moves on.
    bool leavesTrail = false;
    /// When it has stopped throwing and its last particle is gone.
    Event<> onStopped;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Record(DrawList& list, const CameraView& view) const override;

private:
    /// Where it was a frame ago, unless it has only just been enabled.
    std::optional<Vec2> lastPosition;
};

} // namespace engine
