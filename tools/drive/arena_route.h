#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "modes/character/round/arena_layout.h"

namespace game {

/// Ways across an arena's floor for the player, on a grid of square cells: where the navigation mesh is (or,
/// without one, `clearance` off the walls) and clear of the kill zones. Doorways are gaps in the walls, so
/// the ways go through them.
class ArenaRoute {
public:
    static constexpr float kCell = 0.2f;

    explicit ArenaRoute(const ArenaLayout& layout, float clearance = 0.55f);

    /// The point to head for on the way from `from` to `to`: the farthest point of the way that is in a
    /// straight walk, at most `reach` metres off. `to` itself when there is no way.
    Vec3 NextStep(Vec3 from, Vec3 to, float reach = 3) const;
    /// Whether a way leads from one to the other; a point off the floor counts as reached from the floor
    /// nearest to it.
    bool Reaches(Vec3 from, Vec3 to) const;
    /// Whether a body may stand there.
    bool IsFree(Vec3 at) const;
    /// Whether a body walks from one to the other in a straight line.
    bool IsStraight(Vec3 from, Vec3 to) const;

private:
    int Index(Vec3 at) const;
    Vec3 Centre(int index) const;
    /// The free cell nearest to `at`, or -1; with a `within`, only a cell of that stretch of floor.
    int NearestFree(Vec3 at, int within = -1) const;
    /// Labels every free cell by the stretch of floor it belongs to, walking between neighbours.
    void LabelRegions();

    float width;
    float depth;
    int columns;
    int rows;
    /// One a cell: whether it is free. Bytes, which are read faster than bits on every step of a search.
    std::vector<uint8_t> free;
    /// One a cell: the stretch of floor it belongs to, or -1 for a cell that is not free. A closet too
    /// narrow for the cells makes a stretch of its own, cut off from the room.
    std::vector<int> region;
    // The last search, from `searchedGoal` outwards, kept to go on with while the goal stays in its cell.
    mutable int searchedGoal = -1;
    mutable std::vector<float> cost;
    mutable std::vector<uint8_t> settled;
    mutable std::vector<std::pair<float, int>> open;
};

/// The same arena with no kill zones: for the ways across them, where there is no way round.
ArenaLayout WithoutKillZones(ArenaLayout layout);

} // namespace game
