/*
 * Computes the made-up charts: names, scores, flags and avatars come from a rank and a seed, so a
 * row can be worked out without the rest of the list. The global and weekly charts score by a
 * ScoreCurve, which also turns the player's score back into a rank. The country chart has its own
 * formula, and the level-time ranking is seeded by the stage and built around the player's time.
 * Date seeds and curves are cached, so a chart does not change at midnight during a run.
 */
#include "economy/rankings/simulated_rankings.h"

#include <algorithm>
#include <cmath>

#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "core/statistics/statistic.h"
#include "economy/profile/flag_data.h"
#include "economy/profile/profile_helper.h"
#include "economy/rankings/name_generator.h"
#include "puzzle/look/skin_data.h"

namespace game {
namespace {

constexpr float kScoreScale = 5.5f;

float Single(int64_t value) {
    return static_cast<float>(value);
}

/// Halves go to the even neighbour.
int64_t RoundScore(float score) {
    return std::max<int64_t>(0, std::llrint(score));
}

/// A power too large for a float has no remainder, and gives the first country.
int CountryFor(int base, int exponent) {
    // A remainder of 0 becomes 1 through the absolute value, not -1.
    const float power = std::pow(Single(base), Single(exponent));
    return RoundToInt(std::abs(std::fmod(power, Single(FlagData::Get().Count())) - 1));
}

} // namespace

int AvatarFor(int number) {
    return static_cast<int>(static_cast<size_t>(number) % ScrewData::Get().Datas.size());
}

// The slope divides by the member log10userCount, which must stay declared before it, and
// userCount must exceed 1.
ScoreCurve::ScoreCurve(int userCount, float topScore, float fall)
    : userCount(userCount),
      log10userCount(std::log10(Single(userCount))),
      topScore(topScore),
      slope(fall / log10userCount) {}

// The top score and the fall are both 5.5 times the seed squared, so the score comes down to about
// 0 at the last rank. Seed 1 gives 8689 users and a top of 5.5, which rounds to 6.
ScoreCurve ScoreCurve::Global(int daySeed) {
    const float s = Single(daySeed);
    return {RoundToInt((1 - std::pow(0.36f, s)) * 8689 / 0.64f), s * kScoreScale * s,
            Single(int64_t{daySeed} * daySeed) * kScoreScale};
}

// Grows with the cube of the seed: the top is 44 for seed 2 and 2816 for seed 8.
ScoreCurve ScoreCurve::Weekly(int weekdaySeed) {
    const float s = Single(weekdaySeed);
    return {RoundToInt((1 - std::pow(0.3f, s)) * 6868 / 0.7f), s * kScoreScale * s * s,
            Single(int64_t{weekdaySeed} * weekdaySeed * weekdaySeed) * kScoreScale};
}

int64_t ScoreCurve::ScoreAt(int rank) const {
    return RoundScore(topScore - std::log10(Single(rank)) * slope);
}

int ScoreCurve::NearestRank(int64_t score) const {
    return RoundToInt(std::pow(10.0f, (topScore - Single(score)) / (topScore / log10userCount)));
}

// Several ranks can round to one score, so the search starts just behind the nearest rank of score
// + 1 and takes the first match. On the global curve of seed 1, score 5 tries ranks 1 and 2, which
// have 6 and 5, and returns 2. Without a match the nearest rank stands, and a score above the top
// gives 1.
int ScoreCurve::RankOf(int score) const {
    score = std::max(score, 0);
    const int last = NearestRank(score);
    for (int rank = NearestRank(int64_t{score} + 1) + 1; rank <= last; ++rank) {
        if (ScoreAt(rank) == score) return rank;
    }
    return std::max(last, 1);
}

int ContentGlobalHelper::Seed() {
    // The floor matters: a seed of 0 would give a curve without users.
    static const int seed = std::max((Clock::UtcNow() - DateTime(2024, 1, 25)).Days(), 1);
    return seed;
}

const ScoreCurve& ContentGlobalHelper::Curve() {
    static const ScoreCurve curve = ScoreCurve::Global(Seed());
    return curve;
}

int ContentGlobalHelper::CalculateRankName(int rank) {
    return NameGenerator::Wrap(rank + Seed());
}

int ContentGlobalHelper::CalculateRankAvatar(int rank) {
    return AvatarFor(3 * rank + Seed() / 3);
}

int ContentGlobalHelper::CalculateRankCountry(int rank) {
    // The exponent runs from 5 to 24 and moves on every five days.
    return CountryFor(rank % 64, Seed() / 5 % 20 + 5);
}

int ContentWeekHelper::Seed() {
    static const int seed = [] {
        const int today = static_cast<int>(Clock::UtcNow().DayOfWeek()) + 2;
        LogDebug("Weekday seed {}", today);
        return today;
    }();
    return seed;
}

const ScoreCurve& ContentWeekHelper::Curve() {
    static const ScoreCurve curve = ScoreCurve::Weekly(Seed());
    return curve;
}

int ContentWeekHelper::CalculateRankName(int rank) {
    return NameGenerator::Wrap(rank + Seed());
}

int ContentWeekHelper::CalculateRankAvatar(int rank) {
    return AvatarFor(Seed() + 3 * rank);
}

int ContentWeekHelper::CalculateRankCountry(int rank) {
    return CountryFor(rank, Seed() / 2);
}

int ContentCountryHelper::UserCount() {
    return FlagData::Get().Count();
}

int64_t ContentCountryHelper::CalculateRankScore(int rank) {
    const float top = Single(int64_t{1511} * Seed() * Seed());
    // Comes to top * (1 - 0.4 * log10(rank)): for seed 1, rank 1 gets 1511 and rank 10 gets 907.
    const int64_t score = RoundScore(top + std::log10(Single(int64_t{rank} * rank)) * (top / -5));
    return rank == CalculatePlayerRank() ? score + ProfileHelper::GetOverallScore() : score;
}

int ContentCountryHelper::CalculatePlayerRank(int) {
    // The score is ignored: the rank is the flag's index plus one, the inverse of
    // CalculateRankCountry.
    return FlagData::Get().Valid(ProfileHelper::GetPlayerCountry()) + 1;
}

bool PlayerStatTimeHelper::IsPlayer(int rank) {
    return rank == Statistic::GetField(Statistic::player_time_rank);
}

int PlayerStatTimeHelper::GetAvatar(int rank) {
    if (IsPlayer(rank)) return PlayerDataManager::GetIdEquip(TypeEquipment::BOLT);
    return AvatarFor(67 * StageData::DisplayStage() + 61 * rank + 6868);
}

int PlayerStatTimeHelper::GetFlag(int rank) {
    if (IsPlayer(rank)) return ProfileHelper::GetPlayerCountry();
    return (61 * StageData::DisplayStage() + rank + 4444) % FlagData::Get().Count();
}

std::string PlayerStatTimeHelper::GetPlayerName(int rank) {
    if (IsPlayer(rank)) return ProfileHelper::GetPlayerName();
    return NameGenerator::NameFor(3 * StageData::DisplayStage() + rank + 1234);
}

int PlayerStatTimeHelper::GetPlayerTime(int rank) {
    constexpr int kSlowestRival = 240;
    const int own = Statistic::GetField(Statistic::Time);
    if (IsPlayer(rank)) return own;
    // Scaled so that the curve meets the player's own time at the player's rank. With 100 seconds
    // at rank 5 the pace is 100, so rank 1 gets 78 and rank 10 gets 118.
    const float pace = Single(own) / std::log10(Single(Statistic::GetField(Statistic::player_time_rank) + 5));
    const int time = RoundToInt(std::log10(Single(rank + 5)) * pace);
    return time < own / 2 ? own / 2 : std::min(time, kSlowestRival);
}

} // namespace game
