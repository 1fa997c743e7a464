#pragma once

namespace game {

/// The gold that an arena round pays for the player's place on its leaderboard, once a round. A round that
/// begins is owed its prize, and paying it clears the debt: the gold and the cleared mark are written in the
/// same frame, so the save that follows holds both or neither, and a board opened again, or after the game
/// was closed, finds the round paid. Nothing compares round numbers, so a round number stored at its
/// largest, or a mark left by a broken save, changes nothing: the next round begun is paid once.
struct ArenaPrize {
    /// The number of the last round begun, from 1; it stops at its largest.
    static constexpr const char* kRoundKey = "ArenaRound";
    /// 1 from the start of a round until its place is paid.
    static constexpr const char* kOwedKey = "ArenaPrizeOwed";
    /// A lost round pays a tenth of its place's prize (rounded down), and never more than a campaign level
    /// won pays (`Constants::GOLD_WIN`); every prize of the table is above that, so a win always pays more
    /// than a loss.
    static constexpr int kLossShare = 10;

    /// Numbers a round that begins, owes it its prize, and returns its number.
    static int BeginRound();
    static int CurrentRound();
    /// Whether the last round begun has been paid. A round that never began counts as paid.
    static bool IsPaid();
    /// What a round won or lost pays for the rank: the prize table's gold of the rank after a win, the
    /// share of it after a loss; 0 for a rank outside the table.
    static int PrizeOf(bool won, int rank);
    /// Pays `PrizeOf(won, rank)` unless the round was paid; returns what it paid now.
    static int PayPlace(bool won, int rank);
};

} // namespace game
