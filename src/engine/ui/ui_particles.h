#pragma once

#include "engine/render/particles.h"
#include "engine/ui/widget.h"

namespace engine {

/// Confetti and sparkles on a canvas, thrown from the object's position and multiplied by its colour.
/// Start it with `particles.Play()`.
class UiParticles : public Placed<UiParticles, Graphic> {
public:
    explicit UiParticles(ParticleEffect effect = {}) : particles(std::move(effect)) {}

    Particles particles;
    /// Plays whenever the object is shown.
    bool playsOnEnable = false;

    void OnEnable() override {
        if (playsOnEnable) particles.Play();
    }
    void OnDisable() override { particles.Clear(); }
    void OnLateUpdate() override {
        particles.tint = GetColor();
        particles.Advance(Time::Delta(particles.effect.time));
    }
    void Draw(DrawList& list) const override { particles.Record(list); }
};

} // namespace engine
