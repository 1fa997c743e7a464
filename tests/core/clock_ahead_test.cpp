/*
 * Runs one table of cases through the same steps: write a date about a year ahead, read it under
 * the right clock, let the case's wait pass, then ask again. The second answer must be yes. The
 * cases share one store of saved values and only the clock is set back between them, so a new case
 * has to write the values it depends on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "core/save/saved_values.h"
#include "economy/piggy_bank/btn_video_add_gold.h"
#include "economy/profile/profile_helper.h"
#include "economy/race/level_race.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/login_reward/login_data.h"
#include "progression/win_streak/win_streak_helper.h"
#include "services/shop/free_video_daily.h"

namespace game {
namespace {

const DateTime kNow(2026, 3, 10, 12);
const DateTime kAhead = kNow.AddDays(365);

// Each date was written while the clock was a year ahead, and is read once it has been put right: what
// counts from it waits no longer than it would for a date written now.
TEST(ClockPutRight, NoSavedDateAheadOfTheClockHoldsUpWhatCountsFromIt) {
    // Makes local and universal time agree, as some cases are judged by `Clock::Now` and others by
    // `Clock::UtcNow`.
    setenv("TZ", "UTC", 1);
    StageData::SetDisplayStage(40);
    // `ready` asks the game's own question about the date, and `wait` is the longest that a date
    // written now may hold it up.
    const struct {
        const char* what;
        std::function<void()> write;
        std::function<bool()> ready;
        TimeSpan wait;
    } cases[] = {
        {"the race's pause", [] { SetSavedDate("FinishRaceTime", kAhead); },
         [] {
             // Left a year ahead, the date would make this difference start at -31,536,000
             // seconds, and the pause would last that much longer.
             return (Clock::Now() - LevelRace::GetTimeFinishRace()).TotalSeconds() >= LevelRace::kWaitSeconds;
         },
         TimeSpan::FromSeconds(LevelRace::kWaitSeconds)},
        {"the piggy bank's video", [] { BtnVideoAddGold::SetTimeAddGold(kAhead); },
         [] { return Clock::Now() - BtnVideoAddGold::GetTimeAddGold() >= TimeSpan::FromHours(1); },
         TimeSpan::FromHours(1)},
        {"the shop's free chest", [] { SetSavedDate("shop_iap_video_reward_claim", kAhead.Date()); },
         [] { return FreeVideoDaily::IsAvailable(); }, TimeSpan::FromDays(1)},
        {"the login reward",
         [] {
             login::PlayerDataManager::SaveDailyRewardData({.DayIndex = 2, .NextDay = kAhead.UnixSeconds()});
         },
         [] { return login::PlayerDataManager::GetDailyRewardState() == DailyRewardState::Available; },
         TimeSpan::FromDays(2)},
        {"the login reward's double", [] { login::PlayerDataManager::UpdateLastX2Day(kAhead.Date()); },
         [] { return login::PlayerDataManager::GetLastX2Day() < Clock::UtcNow().Date(); },
         TimeSpan::FromDays(1)},
        {"the first loss of the day", [] { PlayerDataManager::SetTimeFirstLoseToday(kAhead); },
         [] { return PlayerDataManager::IsFirstTimeLoseToday(); }, TimeSpan::FromDays(1)},
        {"the combo dash's suggestion", [] { PlayerDataManager::SetTimeSuggestComboDash(kAhead.Date()); },
         [] { return PlayerDataManager::IsShowComboDashToday(); }, TimeSpan::FromDays(1)},
        {"the combo dash's days", [] { SetSavedDate("Challenge100FirstDay", kAhead); },
         [] { return LiveopsChallengeHelper::GetDayOffset() >= 1; }, TimeSpan::FromDays(2)},
        {"the lose screen's sale", [] { PlayerDataManager::SetTimeSale(kAhead); },
         [] { return !PlayerDataManager::IsTimeSale(); },
         TimeSpan::FromMinutes(PlayerDataManager::kLoseSaleMinutes)},
        {"the Halloween pack's pause", [] { SetSavedDate("BreakSaleHalloween", kAhead); },
         [] { return PlayerDataManager::IsTimeShowHalloween(); }, TimeSpan::FromHours(2)},
        {"the week's stars",
         [] {
             // A score has to be there first, or the 0 expected later would prove nothing. The
             // date is written after it, so that it is the one that stands.
             ProfileHelper::SetWeekScore(50);
             SetSavedDate("WeekScoreTime", kAhead);
         },
         [] { return ProfileHelper::GetWeekScore() == 0; }, TimeSpan::FromDays(7)},
        {"the daily extra's payments",
         [] {
             // Left alone, the date would still be 364 days off after the wait of one day, far
             // from the fewer than 7 asked for.
             PlayerDataManager::SetDailyExtraData(
                 {.amount = 10, .received = 10, .total = 70, .time = kAhead});
         },
         [] { return (*PlayerDataManager::GetDailyExtraData().time - Clock::Today()).Days() < 7; },
         TimeSpan::FromDays(1)},
        {"the win streak's window",
         [] {
             // This date is saved as text within its record, not by `SetSavedDate`.
             WinStreakHelper::SetWinStreakData({.CurrentStreak = 3, .StreakStartTime = kAhead.ToString()});
         },
         [] { return WinStreakHelper::TimeLeft() == TimeSpan(); },
         TimeSpan::FromDays(WinStreakHelper::DAYS_ON)},
        {"the battle pass's season",
         [] {
             // Counted from the season's start, not from `kNow`; 364 days are 52 whole weeks, so
             // the weekday stays the same. The wait is zero, so the second reading must already
             // succeed.
             SetSavedDate("bp_current_season_start_time",
                          BattlePassHelper::GetTimeStartSeason().AddDays(364));
         },
         [] { return BattlePassHelper::CheckParticipateStatus(); }, TimeSpan()},
        {"the battle pass's end",
         [] {
             // Records the season as joined, with the start the helper gives, before the claim's
             // date is put ahead.
             BattlePassHelper::SetParticipatedSeasonStartTime(BattlePassHelper::GetTimeStartSeason());
             SetSavedDate("battlepass_claim_end_season", BattlePassHelper::GetTimeStartSeason().AddDays(364));
         },
         [] { return !BattlePassHelper::CheckShowPopupEndSeason(); },
         TimeSpan::FromDays(BattlePassHelper::SEASON_SPAN)},
    };
    for (const auto& c : cases) {
        Clock::SetManual(kNow);
        c.write();
        // Only the reading counts here, not its answer: it meets the date under the right clock,
        // and the wait is measured from it.
        c.ready();
        Clock::Skip(c.wait.TotalSeconds());
        EXPECT_TRUE(c.ready()) << c.what;
    }
}

} // namespace
} // namespace game
