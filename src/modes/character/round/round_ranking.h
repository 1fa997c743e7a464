#pragma once

#include <string>
#include <vector>

#include "modes/character/hud/leaderboard_rows.h"

namespace game {

class CharacterArena;

/// The places of a round: every figure, the player's included, by size (`ScaleRatio`), the largest first.
struct RoundRanking {
    struct Entrant {
        std::string name;
        float scale = 1;
        bool isPlayer = false;
        /// Still standing as the round ends.
        bool isAlive = true;
    };

    /// Ranks 1, 2, 3... in order. Among figures of one size the player comes first; the others keep their
    /// order. A player who lost the round comes last among its size, and after every other figure still
    /// standing, however small: growing by kills while the round is lost places no higher than those who
    /// outlasted it.
    std::vector<InfoElementLeaderboard> rows;
    /// The player's row, or -1 when the player is not among the entrants.
    int player = -1;

    static RoundRanking Rank(std::vector<Entrant> entrants, bool playerLost = false);
    /// The figures of the arena as they stand now, named as the round names them.
    static RoundRanking Of(const CharacterArena& arena, bool playerLost = false);

    /// The player's rank, 0 when absent.
    int PlayerRank() const { return player >= 0 ? rows[player].Rank : 0; }
    /// What the in-level board shows: the `leaders` first places, then the player's row when it is not
    /// among them, or else the next place.
    std::vector<InfoElementLeaderboard> IngameRows(int leaders) const;
};

} // namespace game
