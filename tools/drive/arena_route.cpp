#include "drive/arena_route.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/navigation/navigation.h"

namespace game {
namespace {

/// Whether a point lies within `margin` of a box standing on the floor.
bool IsNear(Vec3 at, Vec3 centre, Vec3 size, float margin) {
    return std::abs(at.x - centre.x) < size.x / 2 + margin && std::abs(at.z - centre.z) < size.z / 2 + margin;
}

} // namespace

ArenaLayout WithoutKillZones(ArenaLayout layout) {
    layout.killZones.clear();
    return layout;
}

ArenaRoute::ArenaRoute(const ArenaLayout& layout, float clearance)
    : width(layout.shape.width), depth(layout.shape.depth) {
    columns = static_cast<int>(std::ceil(width / kCell));
    rows = static_cast<int>(std::ceil(depth / kCell));
    free.assign(static_cast<size_t>(columns * rows), 1);
    // Where the mesh is made, it alone says where a body walks: it keeps its own distance from the walls.
    const bool hasMesh = Navigation::IsBuilt();
    for (int index = 0; index < columns * rows; ++index) {
        const Vec3 at = Centre(index);
        bool isFree = std::abs(at.x) < width / 2 - clearance && std::abs(at.z) < depth / 2 - clearance;
        if (hasMesh) {
            const std::optional<Vec3> onMesh = Navigation::SamplePosition(at, kCell);
            isFree = isFree && onMesh && glm::length(Vec2(onMesh->x - at.x, onMesh->z - at.z)) < 1e-3f;
        } else {
            for (const ArenaWall& wall : layout.shape.walls)
                isFree = isFree && !IsNear(at, wall.centre, wall.size, clearance);
        }
        // A kill zone is kept further off, since a body brushing its edge already counts.
        for (const ArenaLayout::Zone& zone : layout.killZones)
            isFree = isFree && !IsNear(at, zone.at, zone.size, clearance + 0.15f);
        free[static_cast<size_t>(index)] = isFree ? 1 : 0;
    }
    LabelRegions();
}

void ArenaRoute::LabelRegions() {
    region.assign(free.size(), -1);
    int next = 0;
    std::vector<int> pending;
    for (int seed = 0; seed < columns * rows; ++seed) {
        if (!free[static_cast<size_t>(seed)] || region[static_cast<size_t>(seed)] >= 0) continue;
        region[static_cast<size_t>(seed)] = next;
        pending.assign(1, seed);
        while (!pending.empty()) {
            const int index = pending.back();
            pending.pop_back();
            const int column = index % columns;
            const int row = index / columns;
            for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (column + dx < 0 || column + dx >= columns || row + dz < 0 || row + dz >= rows) continue;
                const int neighbour = (row + dz) * columns + column + dx;
                if (!free[static_cast<size_t>(neighbour)] || region[static_cast<size_t>(neighbour)] >= 0)
                    continue;
                region[static_cast<size_t>(neighbour)] = next;
                pending.push_back(neighbour);
            }
        }
        ++next;
    }
}

int ArenaRoute::Index(Vec3 at) const {
    const int column = std::clamp(static_cast<int>((at.x + width / 2) / kCell), 0, columns - 1);
    const int row = std::clamp(static_cast<int>((at.z + depth / 2) / kCell), 0, rows - 1);
    return row * columns + column;
}

Vec3 ArenaRoute::Centre(int index) const {
    return {(static_cast<float>(index % columns) + 0.5f) * kCell - width / 2, 0,
            (static_cast<float>(index / columns) + 0.5f) * kCell - depth / 2};
}

bool ArenaRoute::Reaches(Vec3 from, Vec3 to) const {
    const int start = IsFree(from) ? Index(from) : NearestFree(from);
    return start >= 0 &&
           (!IsFree(to) || region[static_cast<size_t>(Index(to))] == region[static_cast<size_t>(start)]);
}

bool ArenaRoute::IsFree(Vec3 at) const {
    return free[static_cast<size_t>(Index(at))] != 0;
}

int ArenaRoute::NearestFree(Vec3 at, int within) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int index = 0; index < columns * rows; ++index) {
        if (!free[static_cast<size_t>(index)] ||
            (within >= 0 && region[static_cast<size_t>(index)] != within))
            continue;
        const Vec3 by = Centre(index) - at;
        const float distance = by.x * by.x + by.z * by.z;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

bool ArenaRoute::IsStraight(Vec3 from, Vec3 to) const {
    const Vec3 by = to - from;
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(by) / (kCell / 2))));
    for (int step = 1; step <= steps; ++step) {
        if (!IsFree(from + by * (static_cast<float>(step) / static_cast<float>(steps)))) return false;
    }
    return true;
}

Vec3 ArenaRoute::NextStep(Vec3 from, Vec3 to, float reach) const {
    const int start = IsFree(from) ? Index(from) : NearestFree(from);
    if (start < 0) return to;
    // A goal off the floor (a closet too narrow for the cells) is come at by the nearest cell that can be
    // reached: from there it is a straight walk in.
    const int goal = IsFree(to) ? Index(to) : NearestFree(to, region[static_cast<size_t>(start)]);
    if (goal < 0) return to;
    if (start == goal) return to;
    // Cheapest ways from the goal outwards, so that the way from the start is read off forwards. The search
    // goes on from where the last one for the same goal stopped, until the start is settled: every cell
    // cheaper than the start is then settled, as in a search begun anew, and the way down from the start
    // reads only those. The heap is kept by hand, as a priority queue keeps it, so that it outlives a search.
    const auto push = [this](float spent, int index) {
        open.emplace_back(spent, index);
        std::push_heap(open.begin(), open.end(), std::greater<>());
    };
    if (goal != searchedGoal) {
        searchedGoal = goal;
        cost.assign(free.size(), std::numeric_limits<float>::max());
        settled.assign(free.size(), 0);
        open.clear();
        cost[static_cast<size_t>(goal)] = 0;
        push(0, goal);
    }
    const auto neighbours = [this](int index, auto&& visit) {
        const int column = index % columns;
        const int row = index / columns;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || column + dx < 0 || column + dx >= columns || row + dz < 0 ||
                    row + dz >= rows)
                    continue;
                const int next = (row + dz) * columns + column + dx;
                if (!free[static_cast<size_t>(next)]) continue;
                // No cutting a corner between two cells that are not both free.
                if (dx != 0 && dz != 0 &&
                    (!free[static_cast<size_t>(row * columns + column + dx)] ||
                     !free[static_cast<size_t>((row + dz) * columns + column)]))
                    continue;
                visit(next, dx != 0 && dz != 0 ? 1.4142f : 1.0f);
            }
        }
    };
    while (!settled[static_cast<size_t>(start)] && !open.empty()) {
        std::pop_heap(open.begin(), open.end(), std::greater<>());
        const auto [spent, index] = open.back();
        open.pop_back();
        if (spent > cost[static_cast<size_t>(index)]) continue;
        settled[static_cast<size_t>(index)] = 1;
        neighbours(index, [&](int next, float step) {
            if (spent + step < cost[static_cast<size_t>(next)]) {
                cost[static_cast<size_t>(next)] = spent + step;
                push(spent + step, next);
            }
        });
    }
    if (cost[static_cast<size_t>(start)] == std::numeric_limits<float>::max()) return to;
    // Down the costs from the start, for as far as the walk stays straight. A body pressed against a wall
    // first steps out to the middle of its cell.
    const Vec3 origin = IsFree(from) ? from : Centre(start);
    const Vec3 end = goal == Index(to) ? to : Centre(goal);
    Vec3 step = Centre(start);
    int at = start;
    while (at != goal) {
        int best = at;
        neighbours(at, [&](int next, float) {
            if (cost[static_cast<size_t>(next)] < cost[static_cast<size_t>(best)]) best = next;
        });
        if (best == at) break;
        at = best;
        const Vec3 point = at == goal ? end : Centre(at);
        const Vec3 by = point - origin;
        if (glm::length(Vec2(by.x, by.z)) > reach || !IsStraight(origin, point)) break;
        step = point;
    }
    return step;
}

} // namespace game
