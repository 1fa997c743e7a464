#pragma once

#include <cstdint>
#include <string>

// The four ways of trying to break the game; docs/soak.md describes them. Each prints what it found, and
// returns whether all was well.
namespace game::soak {

struct PlayOptions {
    /// Of the first run; the others count on from it. A run depends on nothing but its seed.
    uint64_t seed = 1;
    int runs = 40;
    /// Of game time, for each run.
    double minutes = 15;
};
bool PlayAtRandom(const PlayOptions& options);

bool WatchForGrowth(int loads);

struct KillOptions {
    uint64_t seed = 1;
    int count = 1000;
};
bool KillAtRandom(const KillOptions& options);

struct BadDataOptions {
    uint64_t seed = 1;
    /// How many values are spoiled in one run.
    int together = 1;
    /// Only the cases with this in their names.
    std::string only;
};
bool FeedBadData(const BadDataOptions& options);

} // namespace game::soak
