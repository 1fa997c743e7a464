#include "levels/layering.h"

#include "engine/math/polygon.h"
#include "puzzle/level/layout.h"

namespace levels {
namespace {

/// Plates of one layer that lay closer than this would rub against each other.
constexpr float kGap = 0.035f;

bool Touch(const LevelPlate& a, const LevelPlate& b) {
    const auto reaches = [](const LevelPlate& from, const LevelPlate& to) {
        return std::any_of(from.outline.begin(), from.outline.end(),
                           [&](Vec2 corner) { return SignedDistance(to.outline, corner) < kGap; });
    };
    return PolygonsOverlap(a.outline, b.outline) || reaches(a, b) || reaches(b, a);
}

/// Whether one would land on the other if they shared a layer.
bool InOneColumn(const LevelPlate& a, const LevelPlate& b) {
    const Bounds2 first = BoundsOf(a.outline);
    const Bounds2 second = BoundsOf(b.outline);
    return first.min.x < second.max.x && second.min.x < first.max.x;
}

/// The plates of the same layer as `plate` that share its column.
int Crowd(const std::vector<LevelPlate>& plates, int plate, int layer) {
    int crowd = 0;
    for (int other = 0; other < std::ssize(plates); ++other) {
        crowd += other != plate && plates[other].layer == layer && InOneColumn(plates[other], plates[plate]);
    }
    return crowd;
}

/// Moves plates between the plates that they touch for as long as that leaves fewer pairs of one layer in one
/// column, since a plate that falls onto another of its layer can come to rest there.
void SpreadColumns(std::vector<LevelPlate>& plates, const std::vector<std::vector<int>>& behind) {
    const int count = int(plates.size());
    std::vector<std::vector<int>> inFront(count);
    for (int i = 0; i < count; ++i) {
        for (int back : behind[i]) inFront[back].push_back(i);
    }
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < count; ++i) {
            int lowest = 0;
            int highest = layout::kLayerCount - 1;
            for (int back : behind[i]) lowest = std::max(lowest, plates[back].layer + 1);
            for (int front : inFront[i]) highest = std::min(highest, plates[front].layer - 1);
            const int start = plates[i].layer;
            for (int layer = lowest; layer <= highest; ++layer) {
                if (Crowd(plates, i, layer) < Crowd(plates, i, plates[i].layer)) plates[i].layer = layer;
            }
            moved |= plates[i].layer != start;
        }
    }
}

} // namespace

void AssignLayers(LevelFile& level) {
    std::vector<LevelPlate>& plates = level.plates;
    const int count = int(plates.size());
    std::vector<std::vector<int>> behind(count);
    std::vector<int> highest(count, layout::kLayerCount - 1);
    for (int front = count - 1; front >= 0; --front) {
        if (highest[front] < 0)
            throw std::runtime_error("plates lie more than 8 deep over " + plates[front].shape);
        for (int back = 0; back < front; ++back) {
            if (!Touch(plates[back], plates[front])) continue;
            behind[front].push_back(back);
            highest[back] = std::min(highest[back], highest[front] - 1);
        }
    }

    for (int i = 0; i < count; ++i) {
        int lowest = 0;
        for (int back : behind[i]) lowest = std::max(lowest, plates[back].layer + 1);
        plates[i].layer = lowest;
        // A combo dash reveals whole layers, so its plates stay together. Elsewhere spare layers go to
        // keeping falling plates out of each other's way.
        if (level.kind == BoardKind::ComboDash) continue;
        const auto crowd = [&](int layer) {
            return std::count_if(plates.begin(), plates.begin() + i, [&](const LevelPlate& other) {
                return other.layer == layer && InOneColumn(other, plates[i]);
            });
        };
        for (int layer = lowest + 1; layer <= highest[i]; ++layer) {
            if (crowd(layer) < crowd(plates[i].layer)) plates[i].layer = layer;
        }
    }
    if (level.kind != BoardKind::ComboDash) SpreadColumns(plates, behind);
}

} // namespace levels
