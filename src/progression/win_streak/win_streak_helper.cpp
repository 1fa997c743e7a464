/*
 * Keeps the win streak in one saved record and works out from its start time whether the window is
 * on. Reads are not passive: GetWinStreakData starts or rolls the cycle and saves it, and
 * LiveRecord, behind the length and claimed getters, also wipes the counts while the window is
 * off. The setters for those counts load the record, change one field and save it whole. The
 * introduction, explanation and reliable flags live under their own keys, so a new cycle leaves
 * them alone.
 */
#include "progression/win_streak/win_streak_helper.h"

#include <cmath>

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "core/save/saved_values.h"
#include "progression/rewards/gift_grant.h"
#include "progression/win_streak/win_streak_tables.h"

namespace game {
namespace {

constexpr auto kRecordKey = "WinStreakData";
constexpr auto kReliableKey = "WinStreakReliable";
constexpr auto kIntroShownKey = "IsShowIntroWinStreakReliable";
constexpr auto kInfoShownKey = "WinStreakFirstTime";

constexpr double kCycleDays = WinStreakHelper::DAYS_ON + WinStreakHelper::DAYS_OFF;

/// Negative when the clock was set back behind the start.
double DaysIntoCycle(std::string_view startTime) {
    // Read once, so that a start that can't be parsed falls back to exactly zero days, the
    // beginning of an open window.
    const DateTime now = Clock::Now();
    // The remainder gives the place within the cycle: nine days after the start, it is 1.
    return std::fmod((now - DateTime::Parse(startTime).value_or(now)).TotalDays(), kCycleDays);
}

WinStreakData StartCycle(DateTime start) {
    const WinStreakData data{.StreakStartTime = start.ToString()};
    WinStreakHelper::SetWinStreakData(data);
    return data;
}

/// The record, wiped first if the window is off.
WinStreakData LiveRecord() {
    WinStreakData data = WinStreakHelper::GetWinStreakData();
    if (WinStreakHelper::IsExpired(data.StreakStartTime)) {
        // Only the counts go; the start stays, so the next cycle still begins on time.
        data.CurrentStreak = data.MaxStreakClaimed = 0;
        WinStreakHelper::SetWinStreakData(data);
    }
    return data;
}

} // namespace

float WinStreakHelper::START_STREAK() {
    return static_cast<float>(Constants::LEVEL_UNLOCK_WIN_STREAK()) + 1;
}

bool WinStreakHelper::IsUnlockInLobby() {
    return StageData::DisplayStage() >= Constants::LEVEL_UNLOCK_WIN_STREAK();
}

int WinStreakHelper::StepOut() {
    return IsUnlockInLobby() && GetWinStreakLength() > 0 ? 2 : 1;
}

void WinStreakHelper::InitData() {
    SetWinStreakData(GetWinStreakData());
}

WinStreakData WinStreakHelper::GetWinStreakData() {
    const Json record = GetSavedRecord(kRecordKey);
    const std::string startTime = SavedMemberString(record, kRecordKey, "StreakStartTime", "");
    const auto start = DateTime::ParseRecord(startTime, kRecordKey);
    // A start that can't be parsed discards the counts with it.
    if (!start) return StartCycle(Clock::Now());
    WinStreakData data{SavedMemberInt(record, kRecordKey, "CurrentStreak", 0), startTime,
                       SavedMemberInt(record, kRecordKey, "MaxStreakClaimed", 0)};
    // A start ahead of the clock (which was ahead, then put right) counts as now, or the window would stay
    // open until the clock caught up.
    if (*start > Clock::Now()) {
        data.StreakStartTime = Clock::Now().ToString();
        SetWinStreakData(data);
        return data;
    }

    // Rolling on every read, not only at start-up, keeps the wins of a cycle that began during this run.
    const double cyclesPassed = std::floor((Clock::Now() - *start).TotalDays() / kCycleDays);
    // Whole cycles are added to the old start instead of restarting from now, which keeps the
    // rhythm of on and off days: after nine days, floor(9 / 4) = 2 cycles move the start on by
    // eight, so the new cycle is already one day old.
    if (cyclesPassed >= 1) return StartCycle(start->AddDays(cyclesPassed * kCycleDays));
    return data;
}

void WinStreakHelper::SetWinStreakData(const WinStreakData& data) {
    SetSavedRecord(kRecordKey, Json::Object()
                                   .Set("CurrentStreak", data.CurrentStreak)
                                   .Set("StreakStartTime", data.StreakStartTime)
                                   .Set("MaxStreakClaimed", data.MaxStreakClaimed));
}

bool WinStreakHelper::IsExpired(std::string_view startTime) {
    // Off from exactly two days in until the cycle rolls over at four; a negative value counts as
    // on.
    return DaysIntoCycle(startTime) >= DAYS_ON;
}

DateTime WinStreakHelper::GetWinStreakSetTime() {
    return DateTime::Parse(LiveRecord().StreakStartTime).value_or(Clock::Now());
}

TimeSpan WinStreakHelper::TimeLeft() {
    // Half a day in leaves 1.5 days; three days in gives -1, which is returned as zero.
    const double days = DAYS_ON - DaysIntoCycle(GetWinStreakData().StreakStartTime);
    return days > 0 ? TimeSpan::FromDays(days) : TimeSpan();
}

bool WinStreakHelper::CanShowInLobby() {
    return StageData::DisplayStage() >= Constants::LEVEL_BACK_HOME() &&
           !IsExpired(GetWinStreakData().StreakStartTime);
}

int WinStreakHelper::GetWinStreakLength() {
    return LiveRecord().CurrentStreak;
}

void WinStreakHelper::SetWinStreakLength(int length) {
    // This read doesn't wipe, so a length set during the off days is stored, but the next
    // GetWinStreakLength clears it.
    WinStreakData data = GetWinStreakData();
    data.CurrentStreak = length;
    SetWinStreakData(data);
    LogDebug("<color=cyan>WIN STREAK: Set win streak length {}</color>", length);
}

int WinStreakHelper::GetMaxStreakClaimed() {
    return LiveRecord().MaxStreakClaimed;
}

void WinStreakHelper::SetMaxStreakClaimed(int value) {
    WinStreakData data = GetWinStreakData();
    data.MaxStreakClaimed = value;
    SetWinStreakData(data);
    LogDebug("Set Max win streak length {}", value);
}

bool WinStreakHelper::CheckOpenWinStreak(bool& isReciveReward) {
    isReciveReward = false;
    WinStreakData data = GetWinStreakData();
    if (IsExpired(data.StreakStartTime)) return false;
    // The introduction goes first and leaves the counts untouched, so a milestone waiting behind
    // it can be granted on a later call.
    if (!GetIsShowIntroWinstreak() && IsUnlockInLobby()) return true;
    // Climbing back after a loss doesn't pay twice: with a claimed mark of 5, a streak of 3 stops
    // here, while 6 goes on.
    if (data.MaxStreakClaimed >= data.CurrentStreak) return false;

    if (const InfoPackage* pack =
            PlayerDataManager::dataWinStreakReward().TryGetStreakReaward(data.CurrentStreak)) {
        for (const DataElementGift& gift : pack->listRewardPack) GrantPlainGift(gift, Constants::Win_Streak);
        isReciveReward = true;
    }
    // Steps without a pack are marked as well, so the next call at this streak stops at the check
    // above.
    data.MaxStreakClaimed = data.CurrentStreak;
    SetWinStreakData(data);
    return isReciveReward;
}

bool WinStreakHelper::GetWinStreakReliable() {
    return Preferences::GetInt(kReliableKey) == 1;
}

void WinStreakHelper::SetWinStreakReliable(bool isReliable) {
    Preferences::SetInt(kReliableKey, isReliable);
}

bool WinStreakHelper::GetIsShowIntroWinstreak() {
    return Preferences::GetInt(kIntroShownKey) == 1;
}

void WinStreakHelper::SetIsShowIntroWinstreak() {
    Preferences::SetInt(kIntroShownKey, 1);
}

bool WinStreakHelper::GetFirstWinStreak() {
    return Preferences::GetInt(kInfoShownKey) == 0;
}

void WinStreakHelper::SetFirstWinStreak(bool isFirst) {
    // Stored inverted: true is saved as 0, which GetFirstWinStreak reads back as true.
    Preferences::SetInt(kInfoShownKey, !isFirst);
}

} // namespace game
