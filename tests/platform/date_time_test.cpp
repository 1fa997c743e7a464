/*
 * Checks reading, writing and calendar arithmetic of dates, and a clock that is moved by hand.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"

namespace platform {
namespace {

TEST(DateTime, ReadsWhatItWritesAndNothingImpossible) {
    const DateTime leapDay(2024, 2, 29, 23, 5, 9);
    EXPECT_EQ(leapDay.ToString(), "02/29/2024 23:05:09");
    EXPECT_EQ(leapDay.AddSeconds(0.25).ToIso(), "2024-02-29T23:05:09.25");
    // The text form has whole seconds only, so the maximum is cut to its day to survive the round
    // trip.
    for (DateTime date : {leapDay, DateTime::Min(), DateTime::Max().Date()}) {
        EXPECT_EQ(DateTime::Parse(date.ToString()), date);
        EXPECT_EQ(DateTime::Parse(date.ToIso()), date);
    }
    // 01:05:09 at two hours ahead of UTC is 23:05:09 on the day before, 29 February.
    EXPECT_EQ(DateTime::ParseUtc("2024-03-01T01:05:09+02:00"), leapDay);
    for (auto text :
         {"", "soon", "02/29/2023", "13/01/2024", "01/01/2024 24:00:00", "1/1/99999999999", "2024-01-01x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, ArithmeticFollowsTheCalendarAndSaturates) {
    const DateTime date(2026, 1, 31, 12);
    EXPECT_EQ(date.DayOfWeek(), Weekday::Saturday);
    // Where the target month is shorter, the day falls back to its last: 31 January becomes 28
    // February or 30 November.
    EXPECT_EQ(date.AddMonths(1), DateTime(2026, 2, 28, 12));
    EXPECT_EQ(date.AddMonths(-2), DateTime(2025, 11, 30, 12));
    EXPECT_EQ(date.AddDays(1e300).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(date.AddDays(-1e300), DateTime::Min());
    // The span is some 64 billion seconds, far beyond an int.
    EXPECT_EQ((date - DateTime::Min()).WholeSeconds(), INT32_MAX);
}

TEST(Clock, ManualTimeFollowsTheZoneAndDoesNotDrift) {
    // In this notation the sign is reversed: -9 means nine hours ahead of UTC.
    setenv("TZ", "XXX-9", 1);
    Clock::SetManual({2026, 3, 10, 15});
    for (int frame = 0; frame < 3600; ++frame) Clock::Advance(1.0 / 60);
    Clock::Skip(-3600);
    // 15:00 UTC is midnight here. The 3600 frames add a minute and the skip takes an hour off,
    // which gives 23:01 on the 10th. Monotonic time counts the frames but not the skip.
    EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 10, 23, 1));
    EXPECT_EQ(Clock::ToUtc(Clock::Now()), Clock::UtcNow());
    EXPECT_NEAR(Clock::MonotonicSeconds(), 60, 1e-6);
}

} // namespace
} // namespace platform
