#pragma once

#include <vector>

namespace engine {
class Json;
}

namespace game {

/// The arenas in the order the player meets them, from tables/arenas.json: level numbers whose files are
/// arenas. Once all are won, those from `loopFrom` on come round again.
struct ArenaList {
    static constexpr const char* kFile = "tables/arenas.json";
    /// How many arenas the player has won, in the preferences.
    static constexpr const char* kWonKey = "ArenaWon";

    std::vector<int> levels;
    int loopFrom = 0;

    /// Throws ContentError.
    static ArenaList Parse(const engine::Json& file);
    static const ArenaList& Get();
    /// The level of the arena that follows `won` wins.
    int LevelAfter(int won) const;

    static int Won();
    /// Counts a won arena.
    static void AddWin();
};

} // namespace game
