#pragma once

#include <cstdint>
#include <string>

// The charts' players and countries are formulas of the rank and the date, so nothing is stored and every
// device shows the same chart. That holds only while each step is rounded to single precision in the order
// written: do not tidy the arithmetic.
namespace game {

/// Scores that fall with the logarithm of the rank, from the top score at rank 1 to 0 at the last.
class ScoreCurve {
public:
    static ScoreCurve Global(int daySeed);
    static ScoreCurve Weekly(int weekdaySeed);

    int64_t ScoreAt(int rank) const;
    /// Ahead of everybody who has the same score.
    int RankOf(int score) const;

    const int userCount;
    /// The scale of the curve.
    const float log10userCount;

private:
    ScoreCurve(int userCount, float topScore, float fall);
    int NearestRank(int64_t score) const;

    const float topScore;
    const float slope;
};

/// All players, by their total stars.
class ContentGlobalHelper {
public:
    /// Whole UTC days since the charts began, at least 1. It is kept for the run.
    static int Seed();
    static int UserCount() { return Curve().userCount; }
    static int64_t CalculateRankScore(int rank) { return Curve().ScoreAt(rank); }
    static int CalculatePlayerRank(int playerScore) { return Curve().RankOf(playerScore); }
    /// An index into the nicknames.
    static int CalculateRankName(int rank);
    /// A screw skin.
    static int CalculateRankAvatar(int rank);
    static int CalculateRankCountry(int rank);

private:
    static const ScoreCurve& Curve();
};

/// All players, by the stars of this week.
class ContentWeekHelper {
public:
    /// From 2 on Sunday to 8 on Saturday, in UTC. It is kept for the run.
    static int Seed();
    static int UserCount() { return Curve().userCount; }
    static int64_t CalculateRankScore(int rank) { return Curve().ScoreAt(rank); }
    static int CalculatePlayerRank(int playerScore) { return Curve().RankOf(playerScore); }
    static int CalculateRankName(int rank);
    static int CalculateRankAvatar(int rank);
    static int CalculateRankCountry(int rank);

private:
    static const ScoreCurve& Curve();
};

/// The countries. Each keeps the rank of its flag, whatever it scores.
class ContentCountryHelper {
public:
    static int Seed() { return ContentGlobalHelper::Seed(); }
    static int UserCount();
    /// The player's stars count for the player's country.
    static int64_t CalculateRankScore(int rank);
    static int CalculatePlayerRank(int playerScore = 0);
    static int CalculateRankName(int rank) { return ContentGlobalHelper::CalculateRankName(rank); }
    static int CalculateRankAvatar(int rank) { return ContentGlobalHelper::CalculateRankAvatar(rank); }
    static int CalculateRankCountry(int rank) { return rank - 1; }
};

/// The rivals of the ranking by a level's time. At the player's own place each gives the player's value.
class PlayerStatTimeHelper {
public:
    static int GetAvatar(int rank);
    static int GetFlag(int rank);
    static std::string GetPlayerName(int rank);
    /// Seconds.
    static int GetPlayerTime(int rank);
    static bool IsPlayer(int rank);
};

/// The screw skin that a number which is not negative comes to, counting round the skins.
int AvatarFor(int number);

} // namespace game
