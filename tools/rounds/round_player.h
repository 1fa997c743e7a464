#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A scripted player of the character mode's rounds, at a person's pace: it reads what the screen shows every
// `actSeconds` of game time and answers with the same fingers a player uses (a thumb steering on the left
// half, a finger holding the trigger on the right), its aim off by up to `aimErrorDegrees` each time.
namespace rounds {

struct Style {
    std::string_view name;
    /// Whether it touches the screen at all once the role card has gone.
    bool plays = true;
    /// A careful player remembers where it saw each figure for longer, looks into the closets one by one and
    /// turns on a hunter that comes near; a beginner runs at what it sees and otherwise wanders.
    bool careful = false;
    float actSeconds = 0.3f;
    float aimErrorDegrees = 12;
    /// The driver's own bot, which reads the whole round and plays as well as it can; not a person, so only
    /// when asked for by name.
    bool bot = false;
};

inline constexpr Style kStyles[] = {
    {.name = "beginner"},
    {.name = "careful", .careful = true},
    {.name = "idle", .plays = false},
    {.name = "bot", .bot = true},
};

struct Outcome {
    bool won = false;
    /// The share of the round's clock that had run when it ended: 1 for a round that ran its time.
    float clockShare = 0;
};

/// Plays the arena at `place` of the arena list, entered from the lobby of a player at `stage`, in a game of
/// its own. Throws DriverError if the round never comes.
Outcome PlayRound(int place, const Style& style, uint64_t seed, int stage, const std::string& dataFolder);

/// The arenas of the list in the order they come, each once.
std::vector<int> ArenaLevels();

} // namespace rounds
