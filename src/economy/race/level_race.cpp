/*
 * Keeps the race's state in saved preferences and simulates the four opponents. Race time has two
 * parts: the hours already saved, and the time since a mark held in memory, so hours between runs
 * never count. Join resets all of it, the end of a campaign level moves the opponents, and Close
 * or Claim clears the joined flag. Ranks are worked out on demand from the displayed stage and the
 * saved opponents, and asking for them also saves the hours.
 */
#include "economy/race/level_race.h"

#include <algorithm>
#include <cmath>

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/save/saved_values.h"
#include "core/wallet/profile.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

constexpr const char* kInRaceKey = "InRace";
constexpr const char* kStartLevelKey = "StartRaceLevel";
constexpr const char* kStartTimeKey = "StartRaceTime";
constexpr const char* kFinishTimeKey = "FinishRaceTime";
constexpr const char* kHoursKey = "race_elapse_time_pass";
constexpr const char* kOpponentsKey = "OpponentProgress";

// The mark from which unsaved race time is counted. It is not stored, so time not yet saved is
// lost when the run ends.
DateTime& TimeSaveProgress() {
    static DateTime timeSaveProgress = Clock::Now();
    return timeSaveProgress;
}

void OnLevelEnd(LevelResult result) {
    const GameManager& game = *GameManager::Instance();
    if (LevelRace::CheckParticipateInRace() && game.GameMode() == GameMode::Campain && !game.IsReplay())
        LevelRace::UpdateOpponentProgress(result);
}

} // namespace

void LevelRace::Init() {
    GameManager::Instance()->OnLevelEnd.Add(WholeRun(), OnLevelEnd);
    TimeSaveProgress() = Clock::Now();
}

// The mark must reach now before InitOpponents, which saves the hours since the mark. With the old
// mark still in place, time spent before joining would count as race time.
void LevelRace::Join() {
    SetParticipateInRace(true);
    SavePlayerStartLevel();
    SetTimeStartRace(Clock::Now());
    SetElapseTime(0);
    InitOpponents();
    Analytics::LogEventByName("race_join");
}

void LevelRace::Close() {
    SetParticipateInRace(false);
    SetTimeFinishRace(Clock::Now());
}

// Close clears the joined flag, so a second call returns 0 and pays nothing. The rank can still be
// read after it, because the start level and the opponents' record stay saved until the next Join.
int LevelRace::Claim() {
    if (!CheckParticipateInRace()) return 0;
    PlayerDataManager::SetLevelCompleteRace(StageData::DisplayStage());
    Close();
    Analytics::LogEventByName("race_win");
    const int prize = PrizeFor(GetPlayerRank());
    if (prize > 0) Profile::AddGold(prize, "finish_race");
    return prize;
}

// Rank 2 reads kPrizes[1] and gives 600; rank 4 is past the end of the table and gives 0.
int LevelRace::PrizeFor(int rank) {
    constexpr int kPrizes[] = {1000, 600, 300};
    return rank >= 1 && rank <= std::ssize(kPrizes) ? kPrizes[rank - 1] : 0;
}

bool LevelRace::CheckParticipateInRace() {
    return Preferences::GetInt(kInRaceKey) == 1;
}

void LevelRace::SetParticipateInRace(bool isInRace) {
    Preferences::SetInt(kInRaceKey, isInRace);
}

int LevelRace::GetPlayerStartLevel() {
    return Preferences::GetInt(kStartLevelKey, StageData::DisplayStage());
}

void LevelRace::SavePlayerStartLevel() {
    Preferences::SetInt(kStartLevelKey, StageData::DisplayStage());
}

// Joining at displayed level 12 and standing at 15 gives 3. With no saved start level the result
// is 0.
int LevelRace::PlayerProgress() {
    return StageData::DisplayStage() - GetPlayerStartLevel();
}

DateTime LevelRace::GetTimeStartRace() {
    return GetSavedDate(kStartTimeKey).value_or(Clock::Now());
}

void LevelRace::SetTimeStartRace(DateTime time) {
    SetSavedDate(kStartTimeKey, time);
    TimeSaveProgress() = time;
}

// With no saved date the answer is a day ago, which is longer than WAIT_HOUR, so no wait is left.
DateTime LevelRace::GetTimeFinishRace() {
    return GetSavedPastDate(kFinishTimeKey, Clock::Now()).value_or(Clock::Now().AddDays(-1));
}

void LevelRace::SetTimeFinishRace(DateTime time) {
    SetSavedDate(kFinishTimeKey, time);
}

float LevelRace::GetElapseTime() {
    return Preferences::GetFloat(kHoursKey);
}

void LevelRace::SetElapseTime(float hours) {
    Preferences::SetFloat(kHoursKey, hours);
}

DateTime LevelRace::GetTimeSaveProgress() {
    return TimeSaveProgress();
}

void LevelRace::SetTimeSaveProgress(DateTime time) {
    // The hours are saved before the mark moves, since they are measured from the old mark. With
    // 0.25 saved and a mark six minutes old, 0.35 is stored.
    SetElapseTime(GetCumulativeTimePass());
    TimeSaveProgress() = time;
}

float LevelRace::GetCumulativeTimePass() {
    // A clock put back during the run must not give back race time.
    const TimeSpan sinceSaved = std::max(Clock::Now() - TimeSaveProgress(), TimeSpan());
    return GetElapseTime() + static_cast<float>(sinceSaved.TotalHours());
}

LevelRaceOpponentData LevelRace::GetOpponentOldProgress() {
    const Json record = GetSavedRecord(kOpponentsKey);
    const auto levels = [&](std::string_view member) {
        return SavedMemberFloat(record, kOpponentsKey, member, 0);
    };
    return {levels("opp1"), levels("opp2"), levels("opp3"), levels("opp4")};
}

void LevelRace::SetOpponentOldProgress(float opp1, float opp2, float opp3, float opp4) {
    SetTimeSaveProgress(Clock::Now());
    SetSavedRecord(kOpponentsKey,
                   Json::Object().Set("opp1", opp1).Set("opp2", opp2).Set("opp3", opp3).Set("opp4", opp4));
}

void LevelRace::InitOpponents() {
    SetOpponentOldProgress(0, 0, 0, 0);
}

std::vector<OpponentProgress> LevelRace::GetOpponentProgress() {
    const auto [opp1, opp2, opp3, opp4] = GetOpponentOldProgress();
    // Writes the same values back for the side effect: the race hours are saved along with them.
    SetOpponentOldProgress(opp1, opp2, opp3, opp4);
    std::vector<OpponentProgress> opponents;
    int index = 0;
    for (const float levels : {opp1, opp2, opp3, opp4})
        opponents.push_back({++index, RoundToInt(std::floor(levels))});
    return opponents;
}

void LevelRace::UpdateOpponentProgress(LevelResult result) {
    LevelRaceOpponentData data = GetOpponentOldProgress();
    // The default argument draws a new chance at each call, so the opponents move independently.
    for (float* levels : {&data.opp1, &data.opp2, &data.opp3, &data.opp4})
        *levels = ProgressIncrement(*levels, result);
    SetOpponentOldProgress(data.opp1, data.opp2, data.opp3, data.opp4);
}

// After a win, an opponent behind the player gains 2 levels below 0.1 and 1 level from there up to
// 0.33; one level with the player or ahead gains 1 below 0.33. After a loss the bound for 1 level
// is 0.4, and other results move nobody. With the player at 5, a chance of 0.05 takes an opponent
// from 3 to 5, but from 5 to 6.
float LevelRace::ProgressIncrement(float old, LevelResult result, float chance) {
    const bool isWin = result == LevelResult::Win;
    if (isWin && chance < 0.1f && old < static_cast<float>(PlayerProgress())) return old + 2;
    const bool moves = isWin ? chance < 0.33f : result == LevelResult::Lose && chance < 0.4f;
    return moves ? old + 1 : old;
}

std::vector<OpponentProgress> LevelRace::Standings() {
    std::vector<OpponentProgress> racers = GetOpponentProgress();
    racers.push_back({0, PlayerProgress()});
    // Sorts by progress and then by index, both descending. If the player and opponents 2 and 3
    // all have 4 levels, the order is 3, 2, player, because index 0 comes last in a tie.
    std::ranges::sort(racers, std::greater{},
                      [](const OpponentProgress& racer) { return std::pair(racer.progress, racer.index); });
    return racers;
}

int LevelRace::GetPlayerRank() {
    const std::vector<OpponentProgress> racers = Standings();
    return static_cast<int>(std::ranges::find(racers, 0, &OpponentProgress::index) - racers.begin()) + 1;
}

} // namespace game
