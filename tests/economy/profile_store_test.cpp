/*
 * Checks how ProfileHelper keeps the name, the stars of each level and the weekly score in
 * Preferences. The tests store raw values, read them through the helper and, in places, look at
 * the stored text again.
 */
#include <gtest/gtest.h>

#include "core/flow/stage_data.h"
#include "core/save/saved_values.h"
#include "economy/profile/profile_helper.h"

namespace game {
namespace {

// Control characters, broken bytes, the direction mark and the emoji go, and at most 16 characters
// stay. A name with nothing left becomes YOU, while an empty one stays empty.
TEST(ProfileStore, AStoredNameIsCutAndCleanedAsATypedOneIs) {
    const struct {
        std::string stored;
        std::string shown;
    } cases[] = {{std::string(100'000, 'A'), std::string(16, 'A')},
                 {"\n\n\nBob\tby\x7F the\r sea", "Bobby the sea"},
                 {"Zoë 日本語\xff\u202e\U0001F600!", "Zoë 日本語!"},
                 {"\n\n", "YOU"},
                 {"", ""}};
    for (const auto& c : cases) {
        Preferences::SetString("_PlayerName", c.stored);
        EXPECT_EQ(ProfileHelper::GetPlayerName(), c.shown) << c.stored.substr(0, 40);
        EXPECT_EQ(Preferences::GetString("_PlayerName"), c.shown);
    }
    ProfileHelper::SetPlayerName("\nEverybody's favourite player");
    EXPECT_EQ(Preferences::GetString("_PlayerName"), "Everybody's favo");
}

TEST(ProfileStore, PacksTwoLevelsIntoADigit) {
    StageData::SetDisplayStage(3);
    Preferences::SetString("LevelScore100", "3" + std::string(49, '0'));
    ProfileHelper::SetLevelScore(2, 2);
    // The odd level takes the low two bits and the even one the high two: 3 + 2 * 4 = 11, hex B.
    // Clearing level 1 then leaves 8.
    EXPECT_EQ(Preferences::GetString("LevelScore100")[0], 'B');
    ProfileHelper::SetLevelScore(1, 0);
    ProfileHelper::SetLevelScore(3, 3); // not completed
    EXPECT_EQ(Preferences::GetString("LevelScore100"), "8" + std::string(49, '0'));

    StageData::SetDisplayStage(102);
    // A page holds 100 levels in 50 digits and is named after its last level, so 101 opens the
    // next.
    ProfileHelper::SetLevelScore(101, 1);
    EXPECT_EQ(Preferences::GetString("LevelScore200"), "1" + std::string(49, '0'));
    EXPECT_EQ(ProfileHelper::GetLevelScore(2), 2);
}

TEST(ProfileStore, AMissingOrUnreadablePageIsMadeUpFromTheTotal) {
    const struct {
        std::string page;
        int total;
        std::string stars;
    } cases[] = {{"", 24, "2222223333"},
                 {"3F", 17, "1112222333"},
                 {std::string(50, 'x'), 5, "1111111111"},
                 {"", 0, "3333333333"}};
    // Ten levels are completed. 24 stars make 2 each, with the 4 left over going to the latest
    // levels; a total of 5 gives 1 each, and a total of 0 gives 3 each.
    StageData::SetDisplayStage(11);
    for (const auto& c : cases) {
        Preferences::SetString("LevelScore100", c.page);
        ProfileHelper::SetOverallScore(c.total);
        std::string stars;
        for (int level = 1; level <= 10; ++level)
            stars += std::to_string(ProfileHelper::GetLevelScore(level));
        EXPECT_EQ(stars, c.stars);
    }
}

TEST(ProfileStore, TheWeekBeginsOnSunday) {
    setenv("TZ", "UTC", 1);
    Clock::SetManual({2026, 3, 14, 23, 59});
    ProfileHelper::SetWeekScore(9);
    Clock::Skip(-30 * 86400);
    EXPECT_EQ(ProfileHelper::GetWeekScore(), 9);
    // One minute past Saturday 23:59 clears the score; the step back of 30 days did not.
    Clock::Skip(30 * 86400 + 60);
    EXPECT_EQ(ProfileHelper::GetWeekScore(), 0);
    EXPECT_EQ(Preferences::GetString("WeekScoreTime"), "03/15/2026 00:00:00");
}

} // namespace
} // namespace game
