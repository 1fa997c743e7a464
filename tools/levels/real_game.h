#pragma once

#include <cstdint>
#include <string>

namespace game {
class Driver;
}

// Plays levels in the real game, by taps and without boosters. Each call needs a process of its own
// (drive/jobs.h).
namespace levels {

/// A way of playing a level's solution.
struct Player {
    std::string_view name;
    /// The pause after each tap is drawn from this range, in seconds.
    float shortestPause = 0;
    float longestPause = 0;
    /// What the win must leave: a share of the clock, and stars where the level awards them.
    float timeLeft = 0;
    int stars = 0;
};

inline constexpr Player kPlayers[] = {
    {.name = "steady", .shortestPause = 1, .longestPause = 1, .timeLeft = 0.25f},
    {.name = "uneven", .shortestPause = 0.2f, .longestPause = 2.6f, .timeLeft = 0.25f},
    {.name = "quick", .shortestPause = 0.45f, .longestPause = 0.45f, .stars = 3},
};

/// The seconds that the player took to win the level. Throws with the reason if the win falls short.
double PlaySolution(int level, const Player& player, const std::string& dataFolder);

/// How quickly a careless player taps: the pause after each tap is drawn from this range, in seconds.
struct Pace {
    std::string_view name;
    float shortestPause = 0;
    float longestPause = 0;
};

/// A person's pace, at which plates may still swing, and one at which every move has settled. A level's
/// careless win rate is held to its target at the first.
inline constexpr Pace kPaces[] = {
    {.name = "human", .shortestPause = 0.4f, .longestPause = 0.8f},
    {.name = "settled", .shortestPause = 1.6f, .longestPause = 1.6f},
};

/// Whether a player wins who, with no clock, takes a matching screw if one is free, and else any.
bool PlayCarelessly(int level, const Pace& pace, uint64_t seed, const std::string& dataFolder);

/// Starts the game and runs it up to the start of the level, passing the earlier levels of its stage.
void EnterLevel(game::Driver& driver, int level);

/// Saves a picture of the level as it starts.
void Photograph(int level, const std::string& pngPath, const std::string& dataFolder);

} // namespace levels
