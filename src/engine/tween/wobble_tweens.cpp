// Punches and shakes: offsets from a rest value that end at nothing.

#include <algorithm>
#include <cmath>

#include "engine/tween/playback.h"
#include "engine/tween/transform_property.h"

namespace engine {
namespace {

/// Swings a property through `offsets`, from rest and back to it.
Tween Wobble(Object& object, const TransformProperty& property, std::vector<Vec3> offsets, float seconds) {
    // Otherwise the new one would take a value in mid-swing for the rest value.
    for (Playback* other : Playback::TopLevel()) {
        // Compares the address of the property, so callers must pass the shared constants and not
        // copies. Wobbles of different properties can therefore overlap. One that has not begun is
        // left alone, as it has not moved the object yet.
        if (other->wobbledProperty == &property && other->owner.Get() == &object && other->HasBegun()) {
            Tween(*other).Complete();
        }
    }

    // Zeros at both ends make the motion leave from rest and return to it. They also guarantee two
    // offsets, without which `offsets.size() - 2` below could wrap round.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    Playback& playback = LaunchMotion(object, seconds, [&object, property, offsets](bool) -> Motion {
        const Vec3 start = property.get(object);
        return {[&object, property, offsets, rest = start, written = start](float progress) mutable {
            // Whatever else moves the property meanwhile sets a new rest value.
            if (property.get(object) != written) rest = property.get(object);
            // Five offsets make four steps: progress 0.3 gives place 1.2, a blend from offset 1 to
            // offset 2 that is 0.2 of the way before easing. At progress 1 the place is 4, and the
            // min holds `from` at 3 so that `from + 1` stays in range.
            const float place = Clamp01(progress) * (offsets.size() - 1);
            const size_t from = std::min(static_cast<size_t>(place), offsets.size() - 2);
            property.set(object, rest + glm::mix(offsets[from], offsets[from + 1],
                                                 Evaluate(Ease::InOutSine, place - from)));
            // Read back instead of keeping the value sent, since a property may return it slightly
            // altered, as angles do after passing through a quaternion. The check above would take
            // that difference for an outside change.
            written = property.get(object);
        }};
    });
    playback.wobbledProperty = &property;
    // Each swing is eased on its own, so the progress across them stays even.
    return Tween(playback).SetEase(Ease::Linear);
}

// One fewer than the swings that fit, because the return to rest takes a step too: 0.5 seconds at
// 10 gives 4 offsets, and with the zeros 5 steps of 0.1 seconds. The minimum of 1 keeps the fades
// from dividing by zero.
int SwingCount(float seconds, int vibrato) {
    return std::max(1, static_cast<int>(seconds * vibrato) - 1);
}

Tween Punch(Object& object, const TransformProperty& property, Vec3 punch, float seconds, int vibrato,
            float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        // With 4 swings and elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125. Elasticity 0
        // brings the odd swings just to rest.
        const float fade = 1 - static_cast<float>(i) / count;
        offsets.push_back(punch * fade * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Wobble(object, property, std::move(offsets), seconds);
}

Tween Shake(Object& object, const TransformProperty& property, float seconds, Vec3 strength, int vibrato,
            float randomness) {
    // Irregular without drawing on the game's random numbers.
    constexpr float kGoldenAngle = 2.39996f; // radians
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i) / count;
        // Adding 180 degrees a swing points each one back across rest, and the sine bends it by up
        // to `randomness` either way. With randomness 0 the headings are 45, 225 and 405, all on
        // one diagonal. Only x and y follow the heading; z just alternates.
        const float heading = Radians(45 + 180 * i + randomness * std::sin(i * kGoldenAngle));
        offsets.push_back(strength * fade * Vec3(std::cos(heading), std::sin(heading), i % 2 == 0 ? 1 : -1));
    }
    return Wobble(object, property, std::move(offsets), seconds);
}

} // namespace

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, kLocalScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Object& object, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return Punch(object, kLocalAngles, degrees, seconds, vibrato, elasticity);
}

Tween ShakeScale(Object& object, float seconds, float strength, int vibrato, float randomness) {
    return Shake(object, kLocalScale, seconds, Vec3(strength), vibrato, randomness);
}

// Uses the local position, so a moving parent carries the object along without being taken for a
// new rest value.
Tween ShakePosition(Object& object, float seconds, Vec3 strength, int vibrato, float randomness) {
    return Shake(object, kLocalPosition, seconds, strength, vibrato, randomness);
}

Tween ShakeRotation(Object& object, float seconds, Vec3 degrees, int vibrato, float randomness) {
    return Shake(object, kLocalAngles, seconds, degrees, vibrato, randomness);
}

} // namespace engine
