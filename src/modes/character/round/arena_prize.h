#pragma once

namespace game {

/// The gold that an arena round pays for the player's place on its leaderboard, once a round. Rounds are
/// numbered in the preferences as they begin, and the number of the last round paid is kept beside them:
/// the gold and that mark are written in the same frame, so the save that follows holds both or neither,
/// and a board opened again, or after the game was closed, finds the round paid.
struct ArenaPrize {
    /// The number of the last round begun.
    static constexpr const char* kRoundKey = "ArenaRound";
    /// The number of the last round whose place was paid.
    static constexpr const char* kPaidKey = "ArenaRoundPaid";

    /// Numbers a round that begins, and returns its number.
    static int BeginRound();
    static int CurrentRound();
    /// Whether the place of the last round begun was paid. A round that never began counts as paid.
    static bool IsPaid();
    /// Pays the gold that the prize table gives the rank, unless the round was paid; returns what it paid
    /// now. A rank outside the table pays nothing, and still marks the round paid.
    static int PayPlace(int rank);
};

} // namespace game
