/*
 * Works out from the geometry of a level, once, which screws each plate can hide, and then answers
 * from those sets which of the remaining screws are free. The constructor measures every plate and
 * every screw as a pivot, and sorts the screws by layer. After that the questions take only the
 * set of screws still left and combine sets, with no geometry. Screws are known by their index in
 * the level, so a Cover fits only the level it was built from, with its plates, layers and screws
 * unchanged.
 */
#include "levels/cover.h"

#include "engine/math/polygon.h"
#include "puzzle/level/layout.h"

namespace levels {
namespace {

using game::layout::kCoverRadius;

/// Added where the answer must hold whatever the physics does.
constexpr float kCaution = 0.09f;

/// The column down which a plate falls, allowing for a swing before it.
Bounds2 FallColumn(const LevelPlate& plate) {
    const Vec2 center = Centroid(plate.outline);
    // A plate whose farthest corner is 1 from its centroid gets a column 1.69 to either side. The
    // margin errs towards too wide, so that a screw near the edge counts as passed.
    const float reach = 1.6f * Reach(plate.outline, center) + kCaution;
    return {{center.x - reach, -layout::kViewHeight},
            {center.x + reach, BoundsOf(plate.outline).max.y + kCaution}};
}

template <class Test>
Screws Where(const LevelFile& level, Test test) {
    Screws found;
    for (int i = 0; i < std::ssize(level.screws); ++i) {
        if (test(level.screws[i])) found.Add(i);
    }
    return found;
}

Cover::Plate MeasurePlate(const LevelFile& level, int index) {
    const LevelPlate& plate = level.plates[index];
    const Bounds2 column = FallColumn(plate);
    const Screws behind = Where(level, [&](auto& s) { return level.plates[s.plate].layer < plate.layer; });
    return {
        .screws = Where(level, [&](auto& s) { return s.plate == index; }),
        .behind = behind,
        .atRest =
            behind &
            Where(level, [&](auto& s) { return SignedDistance(plate.outline, s.position) < kCoverRadius; }),
        .falling = behind & Where(level, [&](auto& s) { return column.Contains(s.position); }),
        .obstacles = Where(level,
                           [&](auto& s) {
                               const LevelPlate& other = level.plates[s.plate];
                               return other.layer == plate.layer &&
                                      !column.Intersection(BoundsOf(other.outline)).IsEmpty();
                           }),
    };
}

Cover::Pivot MeasurePivot(const LevelFile& level, const LevelScrew& pivot, const Screws& behind) {
    const LevelPlate& plate = level.plates[pivot.plate];
    // A plate on one screw comes to rest with its centroid straight below that screw. If the
    // centroid starts level with the pivot on the right, the arm is at 0 degrees and the plate
    // swings by -90, so the screws are turned by +90 and tested against the unturned outline.
    const Vec2 arm = Centroid(plate.outline) - pivot.position;
    // Turning the screws back by the plate's swing is the same as turning the plate.
    const float swingBack = Degrees(std::atan2(arm.y, arm.x)) + 90;
    const float reach = Reach(plate.outline, pivot.position) + kCaution;
    return {
        .hanging = behind & Where(level,
                                  [&](auto& s) {
                                      const Vec2 position =
                                          pivot.position + Turned(s.position - pivot.position, swingBack);
                                      return SignedDistance(plate.outline, position) < kCoverRadius;
                                  }),
        .swinging =
            behind & Where(level, [&](auto& s) { return glm::distance(s.position, pivot.position) < reach; }),
    };
}

} // namespace

float Reach(const std::vector<Vec2>& outline, Vec2 pivot) {
    float reach = 0;
    for (Vec2 corner : outline) reach = std::max(reach, glm::distance(corner, pivot));
    return reach;
}

Cover::Cover(const LevelFile& level)
    : all(Where(level, [](auto&) { return true; })), shownLayers(level.shownLayers) {
    for (int i = 0; i < std::ssize(level.plates); ++i) plates.push_back(MeasurePlate(level, i));
    // Needs the plates measured first, as each pivot looks only at the screws behind its own
    // plate.
    for (const LevelScrew& screw : level.screws)
        pivots.push_back(MeasurePivot(level, screw, plates[screw.plate].behind));
    for (int layer = layout::kLayerCount - 1; layer >= 0; --layer) {
        const Screws screws = Where(level, [&](auto& s) { return level.plates[s.plate].layer == layer; });
        if (screws.Any()) layers.push_back(screws);
    }
}

Screws Cover::Uncovered(const Screws& left) const {
    Screws covered;
    for (const Plate& plate : plates) {
        const Screws holding = plate.screws & left;
        // A plate without screws has fallen and covers nothing. With one screw left it hangs from
        // that one, and with two or more it has not moved.
        if (!holding.Any()) continue;
        covered |= holding.IsSingle() ? pivots[*holding.begin()].hanging : plate.atRest;
    }
    return Revealed(left) - covered;
}

Screws Cover::Revealed(const Screws& left) const {
    if (shownLayers == 0) return left;
    Screws revealed;
    int shown = 0;
    for (const Screws& layer : layers) {
        // Only layers that still have screws use up the count. With three shown layers and the
        // front one cleared, the second to fourth are revealed.
        if ((layer & left).Any() && shown++ < shownLayers) revealed |= layer & left;
    }
    return revealed;
}

} // namespace levels
