#pragma once

#include <array>

#include "levels/cover.h"

namespace levels {

/// The rules of the board without time or physics: every move has settled before the next is made.
class Model {
public:
    /// Both must outlive the model.
    Model(const LevelFile& level, const Cover& cover);

    /// Whether the stored solution wins without ever leaving more than `mostHeld` screws in the row.
    bool SolutionWins(int mostHeld) const;
    /// The share of games won by a player who takes a matching screw if one is free, and else any.
    float CarelessWinRate(int games, uint64_t seed) const;

private:
    /// Screws are told apart by colour and by being a star; this counts them by that sort.
    using Tally = std::array<int8_t, 16>;

    struct Game {
        Screws left;
        /// The moves that each bomb, ice and hatch has seen.
        std::array<int8_t, Screws::kCapacity> movesSeen{};
        int head = 0;
        Tally headHoles{};
        int headHolesLeft = 0;
        Tally held{};
        int heldCount = 0;
        bool exploded = false;
    };

    Game Start() const;
    bool IsLost(const Game& game) const;
    Screws Tappable(const Game& game, const Screws& uncovered) const;
    bool IsReleased(const Game& game, int screw, const Screws& uncovered) const;
    void Tap(Game& game, int screw, const Screws& uncovered) const;
    void Take(Game& game, int screw) const;
    void AdvanceQueue(Game& game) const;
    bool CarelessPlayerWins(platform::Random& random) const;

    const LevelFile& level;
    const Cover& cover;
    std::vector<int> sorts;
    std::vector<Tally> blocks;
    /// For each screw, the screws that chain it or carry its key.
    std::vector<Screws> locks;
    Screws special;
    Screws bombs;
};

} // namespace levels
