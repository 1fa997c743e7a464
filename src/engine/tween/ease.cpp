/*
 * Maps linear progress to eased progress. Evaluate answers the ends and Linear itself, splits any
 * other Ease into a family and a side by arithmetic on its number, and gets the Out and InOut
 * shapes by turning the In shape around. The orders of Ease, Family and Side therefore have to
 * agree.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace engine {
namespace {

// Each family is written once, as its "In" shape; the other two are mirrored from it.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

/// A ball dropped at time 0 that bounces three times and rests at time 1; 1 is the floor.
float DroppedBall(float t) {
    // A parabola on a time axis 2.75 units long. Each `apex` makes its arc meet the floor at both
    // ends: 0.5 * 0.5 + 3/4 = 1.
    const auto arc = [t](float apexTime, float apex) {
        const float sinceApex = t * 2.75f - apexTime;
        return sinceApex * sinceApex + apex;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 3 / 4.0f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 15 / 16.0f);
    return arc(2.625f, 63 / 64.0f);
}

float EaseIn(Family family, float t) {
    constexpr float kBackPull = 1.70158f; // overshoots by a tenth
    constexpr float kElasticPeriod = 0.3f;
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            // About 0.001 at time 0, not 0; the exact ends come from Evaluate's own checks.
            return std::exp2(10 * (t - 1));
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Elastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Family::Back:
            return t * t * ((kBackPull + 1) * t - kBackPull);
        case Family::Bounce:
            return 1 - DroppedBall(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    // OutQuad stands 4 places after InSine: 4 / 3 is family 1, Quad, and 4 % 3 is side 1, Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kSides);
    const auto side = static_cast<Side>(index % kSides);
    if (side == Side::In) return EaseIn(family, time);
    if (side == Side::Out) return 1 - EaseIn(family, 1 - time);
    // Each half is the In shape at double speed and half height, the second one turned around:
    // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return time < 0.5f ? EaseIn(family, 2 * time) / 2 : 1 - EaseIn(family, 2 - 2 * time) / 2;
}

} // namespace engine
