#include <gtest/gtest.h>

#include "core/player/player_data_manager.h"
#include "modes/character/stats.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using platform::Preferences;

TEST(CharacterStats, AStoredLevelOutOfBoundsReadsAsTheNearerBound) {
    struct Case {
        const char* stored;
        Stats::Type type;
        int level;
    };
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
        Preferences::SetString("Stats", c.stored);
        const Stats stats = PlayerDataManager::GetStats();
        EXPECT_EQ(stats.GetStat(c.type), c.level) << c.stored;
        EXPECT_GE(stats.GetValue(Stats::Type::AtkSpeed), 0) << c.stored;
        EXPECT_LE(stats.GetValue(Stats::Type::AtkSpeed), 0.25f) << c.stored;
    }
    Preferences::DeleteKey("Stats");
}

TEST(CharacterStats, AnUpgradeStopsAtTheMostLevel) {
    Preferences::SetString("Stats", R"({"speed":99})");
    Stats stats = PlayerDataManager::GetStats();
    stats.Upgrade(Stats::Type::Speed);
    stats.Upgrade(Stats::Type::Speed);
    EXPECT_EQ(PlayerDataManager::GetStats().speed, Stats::kMostLevel);
    Preferences::DeleteKey("Stats");
}

} // namespace
} // namespace game
