/*
 * Simulates and draws the particles of one effect in the emitter's own units. Play throws the
 * burst and resets the clock; Advance then moves and ages what is live, drops what has expired and
 * throws what the rate has brought due, through the same Emit. Record changes nothing but the
 * list: it derives turn, size and fade from each particle's age.
 */
#include "engine/render/particles.h"

#include <algorithm>

#include "engine/animation/ambient.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality.h"
#include "platform/random.h"

namespace engine {
namespace {

/// Apart from the game's source, so that decoration never changes how a run plays.
platform::Random& Chance() {
    static platform::Random random(1);
    return random;
}

float Pick(Spread spread) {
    return Chance().Range(spread.min, spread.max);
}

Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

} // namespace

Particles::Particles(ParticleEffect effect) : effect(std::move(effect)) {}

void Particles::Play() {
    emitting = effect.rate > 0;
    elapsed = 0;
    owed = 0;
    Emit(effect.burst);
}

void Particles::Clear() {
    Stop();
    live.clear();
}

void Particles::Emit(int count) {
    const int colorCount = static_cast<int>(effect.colors.size());
    // Rounds up the half that is kept: 5 become 3, and a single one is still thrown.
    if (CurrentQuality() == Quality::Low) count -= count / 2;
    for (int i = 0; i < count; ++i) {
        const Vec2 heading = Direction(Pick(effect.direction));
        live.push_back({.position = effect.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                        .velocity = heading * Pick(effect.speed),
                        .color = colorCount ? effect.colors[Chance().Range(0, colorCount)] : kWhite,
                        .size = Pick(effect.size),
                        .angle = Pick(effect.angle),
                        .spin = Pick(effect.spin),
                        .tumble = Pick(effect.tumble),
                        .lifetime = std::max(Pick(effect.lifetime), 1e-3f)});
    }
}

void Particles::Advance(float seconds) {
    const float kept = std::exp(-effect.drag * seconds);
    for (Particle& particle : live) {
        particle.velocity = (particle.velocity + effect.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting) return;
    elapsed += seconds;
    // A looping effect owes nothing new while Ambient rests; one that ends by itself still does.
    if (!effect.loop || !Ambient::IsResting()) owed += effect.rate * seconds;
    // At a rate of 30 and frames of 1/60 s, 0.5 is owed after one frame and 1 after two, so one is
    // thrown every second frame.
    const int due = static_cast<int>(owed);
    owed -= due;
    Emit(due);
    emitting = effect.loop || elapsed < effect.duration;
}

void Particles::Shift(Vec2 offset) {
    for (Particle& particle : live) particle.position += offset;
}

void Particles::Record(DrawList& list) const {
    const Affine2 emitter = list.Transform();
    for (const Particle& particle : live) {
        // Runs from 0 to below 1: Emit keeps lifetimes at 0.001 or more, and Advance removes
        // particles that reach theirs.
        const float life = particle.age / particle.lifetime;
        Color color = particle.color * tint;
        // With a fade of 0.3, a life of 0.85 leaves half the alpha.
        if (effect.fade > 0) color.a *= Clamp01((1 - life) / effect.fade);

        const Vec2 turn = Direction(particle.angle + particle.spin * particle.age);
        // Held at 0.15 or more so that a scrap seen edge-on still shows as a sliver.
        const float facing = std::max(std::abs(Direction(particle.tumble * particle.age).x), 0.15f);
        list.SetTransform(Affine2{emitter.x * turn.x + emitter.y * turn.y,
                                  emitter.y * turn.x - emitter.x * turn.y, emitter(particle.position)});
        const float width = particle.size * Lerp(1.0f, effect.endScale, life);
        const Vec2 half = Vec2(width, width * effect.aspect * facing) / 2.0f;
        if (effect.sprite) {
            list.AddSprite(effect.sprite, {-half, half}, {.tint = color, .additive = effect.additive});
        } else {
            list.AddRoundedRect({-half, half}, {.tint = color, .radius = std::min(half.x, half.y) / 2});
        }
    }
    // Gives the caller back the transform that each particle replaced.
    list.SetTransform(emitter);
}

} // namespace engine
