/*
 * Drives LivesHelper through the record stored under lives_data, on a clock set by hand. A test
 * stores a record and a time, reads or sets the lives, then compares the results, often including
 * the record left behind.
 */
#include <gmock/gmock.h>

#include "core/save/saved_values.h"
#include "economy/lives/lives_helper.h"

namespace game {
namespace {

const DateTime kStamp(2026, 3, 10, 12);

std::string Record(int lives, int minutesAfterStamp = 0) {
    return fmt::format(R"({{"Lives":{},"Timestamp":"{}"}})", lives,
                       kStamp.AddMinutes(minutesAfterStamp).ToString());
}

void Arrange(const std::string& record, double minutesAfterStamp) {
    setenv("TZ", "UTC", 1);
    Clock::SetManual(kStamp.AddMinutes(minutesAfterStamp));
    Preferences::SetString("lives_data", record);
}

// Reading also writes: 75 minutes on from 1 life give two half hours, so 3 lives and a stamp moved
// 60 minutes, which keeps the odd 15 towards the next life. A full or overfull record stays as it
// was; an unreadable stamp becomes now.
TEST(LivesStore, ReadingAddsWholeHalfHours) {
    const struct {
        std::string stored;
        int minutes;
        int lives;
        std::string storedAfter;
    } cases[] = {
        {Record(3), 29, 3, Record(3)},
        {Record(1), 75, 3, Record(3, 60)},
        {Record(4), 95, 5, Record(5, 90)},
        {Record(5), 999, 5, Record(5)},
        {Record(3), -120, 3, Record(3, -120)},
        {Record(8), 0, 5, Record(8)},
        {"", 7, 5, Record(5, 7)},
        {R"({"Lives":2,"Timestamp":"10.3.2026"})", 7, 2, Record(2, 7)},
    };
    for (const auto& c : cases) {
        Arrange(c.stored, c.minutes);
        EXPECT_EQ(LivesHelper::Lives(), c.lives) << c.stored;
        EXPECT_EQ(Preferences::GetString("lives_data"), c.storedAfter);
    }
}

TEST(LivesStore, OnlyTheFirstLifeTakenStartsTheClock) {
    Arrange(Record(5), 600);
    LivesHelper::SetLives(4);
    Clock::Skip(20 * 60);
    // -1 is stored as 0, and the stamp stays at 600, where 5 fell to 4, so 10 of the 30 minutes
    // remain.
    LivesHelper::SetLives(-1);
    EXPECT_EQ(Preferences::GetString("lives_data"), Record(0, 600));
    EXPECT_EQ(LivesHelper::GetTimeToNextLives(), TimeSpan::FromMinutes(10));
}

TEST(LivesStore, AStampAheadOfTheClockCountsAsNow) {
    // Written while the clock was a year ahead, then read once it has been put right.
    Arrange(Record(0), -365 * 24 * 60);
    // The first read has to replace the stamp, or the wait would last a year.
    EXPECT_EQ(LivesHelper::Lives(), 0);
    EXPECT_EQ(LivesHelper::GetTimeToNextLives(), TimeSpan::FromMinutes(30));
    Clock::Skip(20 * 60);
    EXPECT_EQ(LivesHelper::GetTimeToNextLives(), TimeSpan::FromMinutes(10));
    Clock::Skip(10 * 60);
    EXPECT_EQ(LivesHelper::Lives(), 1);
}

} // namespace
} // namespace game
