/*
 * Walks a square grid and puts at most one decoration at each point. OnStart chooses the kind, and
 * Place picks one of its prefabs and gives it a random offset, tilt, turn and size.
 */
#include "core/scene/random_grass_bg.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kGroundY = -35;
constexpr float kScatter = 11.25f;
constexpr float kMostTilt = 5; // degrees

} // namespace

void RandomGrassBG::OnStart() {
    // Rolls afresh for each element in list order, so earlier ones take precedence: of two with
    // density 5, the second gets about a quarter of the points.
    const auto comesUp = [](const Element& element) {
        return Random::Shared().Range(0, 10) < element.density;
    };
    // A spacing of 0 would keep the loops from ever ending. With size 25 and spacing 3, each axis
    // runs from 0 to 24, which makes 81 points.
    const int step = std::max(elementSpacing, 1);
    for (int x = 0; x < forestSize; x += step) {
        for (int z = 0; z < forestSize; z += step) {
            const auto chosen = std::ranges::find_if(elements, comesUp);
            if (chosen != elements.end() && !chosen->prefabs.empty()) Place(*chosen, {x, z});
        }
    }
}

void RandomGrassBG::Place(const Element& element, Vec2 point) {
    Random& random = Random::Shared();
    const Vec2 offset{random.Range(-kScatter, kScatter), random.Range(-kScatter, kScatter)};
    const Vec3 angles{random.Range(0.0f, kMostTilt), random.Range(0.0f, 360.0f),
                      random.Range(0.0f, kMostTilt)};
    const float scale = random.Range(1.5f, 3.0f);

    const Vec2 spot = Vec2(object.Position().x, object.Position().z) + point + offset;
    Instantiate(random.Pick(element.prefabs), &object)
        .SetLocalPosition({spot.x, kGroundY, spot.y})
        .SetRotation(FromEuler(angles))
        .SetLocalScale(scale);
}

} // namespace game
