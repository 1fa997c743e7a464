/*
 * Checks how upgrade levels travel between the "Stats" preference, kept as JSON, and the record
 * the game reads, and how a level turns into a value. Most tests write a string straight into the
 * preferences and read it back through GetStats, while the upgrade tests go the other way and look
 * at what was saved. The preference is shared state, so a test's stored text decides what the next
 * read gives.
 */
#include "modes/character/stats.h"

#include <gtest/gtest.h>

#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using Type = Stats::Type;

TEST(Stats, ReadsEachLevelByItsStatWhateverTheOrderOfTheRecord) {
    EXPECT_EQ(PlayerDataManager::GetStats().ToJson().Dump(),
              R"({"speed":0,"atkSpeed":0,"damage":0,"hp":0,"armor":0})")
        << "nothing stored reads as a new record";
    // The kinds are listed in another order than the record keeps them: HP is the fourth member.
    platform::Preferences::SetString("Stats", R"({"damage":7,"hp":3,"extra":9})");
    // Members that are missing read as zero and the unknown "extra" is ignored.
    const Stats stats = PlayerDataManager::GetStats();
    struct Case {
        Type type;
        int level;
        float value;
    };
    // Each kind has its own value per level: an HP level counts as 1, and damage level 7 gives 7 *
    // 0.06 = 0.42.
    for (const Case c : {Case{Type::Speed, 0, 0},
                         {Type::AtkSpeed, 0, 0},
                         {Type::HP, 3, 3},
                         {Type::Damage, 7, 7 * 0.06f},
                         {Type::Armor, 0, 0}}) {
        EXPECT_EQ(stats.GetStat(c.type), c.level) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(stats.GetValue(c.type), c.value) << static_cast<int>(c.type);
    }
    platform::Preferences::SetString("Stats", "  ");
    EXPECT_EQ(PlayerDataManager::GetStats().GetStat(Type::Damage), 0) << "white space is no record";
}

TEST(Stats, UpgradesSaveTheWholeRecordAndAnUnknownStatChangesNothing) {
    Stats stats = PlayerDataManager::GetStats();
    stats.Upgrade(Type::AtkSpeed);
    stats.Upgrade(Type::AtkSpeed);
    EXPECT_EQ(stats.GetStat(Type::AtkSpeed), 2);
    // Two levels give 0.005, which is 0.0025 a level.
    EXPECT_FLOAT_EQ(stats.GetValue(Type::AtkSpeed), 0.005f);
    EXPECT_EQ(platform::Preferences::GetString("Stats"),
              R"({"speed":0,"atkSpeed":2,"damage":0,"hp":0,"armor":0})");

    // The value 5 lies past the five kinds, so every call must throw.
    const auto unknown = static_cast<Type>(5);
    EXPECT_THROW(stats.Upgrade(unknown), std::out_of_range);
    EXPECT_THROW((void)stats.GetStat(unknown), std::out_of_range);
    EXPECT_THROW((void)stats.GetValue(unknown), std::out_of_range);
    // The saved text is the same as before, so the refused upgrade stored nothing.
    EXPECT_EQ(platform::Preferences::GetString("Stats"),
              R"({"speed":0,"atkSpeed":2,"damage":0,"hp":0,"armor":0})");
}

TEST(Stats, AStoredLevelOutOfBoundsReadsAsTheNearerBound) {
    struct Case {
        const char* stored;
        Stats::Type type;
        int level;
    };
    // Whole numbers out of range go to the nearer bound, but 1e30 and a string can't be read as a
    // level and give 0, not the top. The last two show that ordinary levels pass unchanged.
    const Case cases[] = {
        {R"({"speed":2147483647})", Stats::Type::Speed, Stats::kMostLevel},
        {R"({"atkSpeed":-2147483648})", Stats::Type::AtkSpeed, 0},
        {R"({"hp":-1})", Stats::Type::HP, 0},
        {R"({"damage":1e30})", Stats::Type::Damage, 0},
        {R"({"armor":"seven"})", Stats::Type::Armor, 0},
        {R"({"atkSpeed":100})", Stats::Type::AtkSpeed, 100},
        {R"({"hp":3})", Stats::Type::HP, 3},
    };
    for (const Case& c : cases) {
        platform::Preferences::SetString("Stats", c.stored);
        const Stats stats = PlayerDataManager::GetStats();
        EXPECT_EQ(stats.GetStat(c.type), c.level) << c.stored;
        // The attack speed is checked in every case, also where another stat was stored and it
        // reads as level 0.
        EXPECT_GE(stats.GetValue(Stats::Type::AtkSpeed), 0) << c.stored;
        EXPECT_LE(stats.GetValue(Stats::Type::AtkSpeed), 0.25f) << c.stored;
    }
    platform::Preferences::DeleteKey("Stats");
}

TEST(Stats, AnUpgradeStopsAtTheMostLevel) {
    platform::Preferences::SetString("Stats", R"({"speed":99})");
    Stats stats = PlayerDataManager::GetStats();
    stats.Upgrade(Stats::Type::Speed);
    stats.Upgrade(Stats::Type::Speed);
    // The level is read back from the preferences, so the stop must hold in the saved record and
    // not just in the object.
    EXPECT_EQ(PlayerDataManager::GetStats().speed, Stats::kMostLevel);
    platform::Preferences::DeleteKey("Stats");
}

} // namespace
} // namespace game
