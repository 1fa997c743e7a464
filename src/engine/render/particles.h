#pragma once

#include <vector>

#include "engine/render/paint.h"
#include "engine/scene/time.h"

namespace engine {

class DrawList;

/// Each particle draws its own value from this span.
struct Spread {
    float min;
    float max;

    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}
};

/// What an emitter throws out, in a plane facing the viewer. Lengths are in the emitter's own units
/// (design pixels in a canvas), times in seconds and angles in degrees.
struct ParticleEffect {
    /// Without one, particles are rounded scraps of plain colour.
    Sprite sprite;
    /// Each particle takes one of these.
    std::vector<Color> colors{kWhite};
    bool additive = false;

    /// Thrown at once when it starts.
    int burst = 20;
    /// Thrown each second, for `duration` or, if it loops, until it is stopped.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// The size of the box in which particles are born.
    Vec2 area{0};

    Spread lifetime = 1;
    Spread speed = 1;
    /// Counter-clockwise from the x axis.
    Spread direction{0, 360};
    Vec2 gravity{0};
    /// The rate at which speed decays, per second.
    float drag = 0;

    Spread size = 0.2f;
    /// Height over width.
    float aspect = 1;
    /// The size at the end of a life, as a share of that at its start.
    float endScale = 1;
    /// The share of a life, at its end, over which it fades.
    float fade = 0.3f;
    Spread angle{0, 360};
    /// Per second, in the plane and over its own edge as paper does.
    Spread spin = 0;
    Spread tumble = 0;

    TimeMode time = TimeMode::Scaled;
};

/// The live particles of one effect. ParticleEmitter shows them in the world.
class Particles {
public:
    explicit Particles(ParticleEffect effect = {});

    ParticleEffect effect;
    /// Multiplies the effect's colours.
    Color tint = kWhite;

    /// Starts the effect from its beginning; particles already in the air stay.
    void Play();
    /// Throws no more; those in the air live on.
    void Stop() { emitting = false; }
    /// Stops, and removes them too.
    void Clear();
    void Emit(int count);
    /// Still throwing, or with particles in the air.
    bool IsPlaying() const { return emitting || !live.empty(); }
    int Count() const { return static_cast<int>(live.size()); }

    void Advance(float seconds);
    /// Moves those in the air.
    void Shift(Vec2 offset);
    /// Around the origin of the list's present transform.
    void Record(DrawList& list) const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float tumble;
        float lifetime;
        float age = 0;
    };

    std::vector<Particle> live;
    bool emitting = false;
    float elapsed = 0;
    /// The fraction of a particle that the rate has left over.
    float owed = 0;
};

} // namespace engine
