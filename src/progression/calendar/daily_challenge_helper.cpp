/*
 * Keeps the won days and the paid milestones of the current month as two saved bit masks, and
 * notes which day's level is being played. A mask is saved with a timestamp and reads as 0 once
 * the month has changed, so nothing has to clear it. Checks of single days and milestones go
 * through a cache, which Store updates together with the save. The day being played is held in
 * Statistic, so that a win counts for the chosen day and not for the date of winning.
 */
#include "progression/calendar/daily_challenge_helper.h"

#include <bit>

#include "core/save/saved_values.h"
#include "core/statistics/statistic.h"

namespace game {
namespace {

constexpr const char* kMonthPlayed = "DailyChallengeMonth";

/// Never 0.
int MonthNumber(DateTime date) {
    // December 2024 gives 24300 and January 2025 gives 24301, so the same month of two years never
    // compares equal.
    return date.Year() * 12 + date.Month();
}

/// A set of bits that is saved with the time of writing, and counts only within that month.
class MonthlyMask {
public:
    constexpr MonthlyMask(const char* key, const char* member) : key(key), member(member) {}

    int64_t Stored() const {
        const Json record = GetSavedRecord(key);
        const std::optional<DateTime> written = DateOf(record["timeStamp"]);
        // A record without a date that can be read counts as empty, like one from another month.
        return written && MonthNumber(*written) == MonthNumber(Clock::Now()) ? record[member].Int64Or(0) : 0;
    }

    int64_t Cached() {
        const int month = MonthNumber(Clock::Now());
        // `cachedMonth` starts at 0, which matches no month, so the first call loads the mask.
        // After that only a new month does.
        if (std::exchange(cachedMonth, month) != month) cached = Stored();
        return cached;
    }

    void Store(int64_t mask) {
        // One reading of the clock serves both timestamp and cache, so they agree even if the
        // month turns during the call.
        const DateTime now = Clock::Now();
        SetSavedRecord(key, Json::Object().Set(member, mask).Set("timeStamp", now.ToString()));
        cached = mask;
        cachedMonth = MonthNumber(now);
    }

private:
    const char* key;
    const char* member;
    int64_t cached = 0;
    int cachedMonth = 0;
};

MonthlyMask completeInMonth("dailyChallenge", "completeInMonth");
MonthlyMask receiveReward("dailyChallengeReceive", "rewardReceived");

// Day 1 is bit 0 and day 31 is bit 30. Any other day gives 0, so checking it answers false and
// marking it adds nothing.
int64_t DayBit(int day) {
    return day >= 1 && day <= 31 ? int64_t{1} << (day - 1) : 0;
}

// Shifted as unsigned because id 31 lands on the sign bit. Ids have to stay below 32 to be
// distinct, since 32 wraps round to bit 0.
int32_t MilestoneBit(int idMilestone) {
    return static_cast<int32_t>(1u << (idMilestone & 31));
}

} // namespace

int64_t DailyChallengeHelper::GetCompleteDays() {
    return completeInMonth.Stored();
}

bool DailyChallengeHelper::CheckCompleteDay(int day) {
    return (completeInMonth.Cached() & DayBit(day)) != 0;
}

int DailyChallengeHelper::CountCompleteDay() {
    return std::popcount(static_cast<uint64_t>(completeInMonth.Cached()));
}

void DailyChallengeHelper::SetCompleteDay(int day) {
    completeInMonth.Store(GetCompleteDays() | DayBit(day));
}

int DailyChallengeHelper::CountAvailableDays() {
    int open = 0;
    // On the 10th, with days 3 and 7 won, this counts 8.
    for (int day = Clock::Now().Day(); day >= 1; --day) open += !CheckCompleteDay(day);
    return open;
}

int DailyChallengeHelper::GetReceiveRewards() {
    return static_cast<int32_t>(receiveReward.Stored());
}

bool DailyChallengeHelper::CheckReceiveReward(int idMilestone) {
    return (static_cast<int32_t>(receiveReward.Cached()) & MilestoneBit(idMilestone)) != 0;
}

void DailyChallengeHelper::SetReceiveReward(int idMilestone) {
    receiveReward.Store(static_cast<int32_t>(receiveReward.Cached()) | MilestoneBit(idMilestone));
}

void DailyChallengeHelper::SetDayBeingPlayed(DateTime date) {
    Statistic::SetField(Statistic::DailyChallengeDay, date.Day() - 1, Statistic::Mode::Global);
    Statistic::SetField(kMonthPlayed, MonthNumber(date), Statistic::Mode::Global);
}

void DailyChallengeHelper::CompleteDayBeingPlayed() {
    // Without the test of the month, a level begun on 31 March and won in April would mark day 31
    // in April's mask. The 1 undoes the subtraction made when the day was noted.
    if (Statistic::GetField(kMonthPlayed) == MonthNumber(Clock::Now()))
        SetCompleteDay(Statistic::GetField(Statistic::DailyChallengeDay) + 1);
}

} // namespace game
