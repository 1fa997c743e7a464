/*
 * Ties a Particles simulation to a scene object: enabling may start it, each late update ages it,
 * and Record draws it at the object's place on the screen.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/camera.h"

namespace engine {

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    lastPosition.reset();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void ParticleEmitter::OnLateUpdate() {
    const Vec2 position = object.Position();
    if (leavesTrail && lastPosition) {
        // Particles live in the emitter's units, so the move is undone in those: 2 to the right at
        // scale 2 shifts them by -1.
        Shift((*lastPosition - position) / std::max(std::abs(object.WorldScale().x), 1e-6f));
    }
    lastPosition = position;

    if (!IsPlaying()) return;
    Advance(Time::Delta(effect.time));
    if (!IsPlaying()) onStopped.Raise();
}

void ParticleEmitter::Record(DrawList& list, const CameraView& view) const {
    if (Count() == 0) return;
    const Vec3 position = object.Position();
    const float scale = view.PixelsPerUnit(position) * std::abs(object.WorldScale().x);
    list.SetTransform(Affine2{{scale, 0}, {0, -scale}, view.ToScreen(position)});
    Particles::Record(list);
}

} // namespace engine
