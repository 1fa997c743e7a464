#include <gmock/gmock.h>

#include "core/config/kestal_remote_config.h"
#include "core/player/player_data_manager.h"
#include "core/save/save_progress_helper.h"
#include "economy/profile/profile_helper.h"
#include "modes/character/stats.h"
#include "support/game_test.h"

namespace game {
namespace {

using platform::LogLevel;
using platform::PreferenceValue;

/// Every value that the game reads otherwise than it is stored gets one warning, naming the key and what was
/// read; a value read as it is stored gets none. Each value is read twice, as many are read in every frame.
class CorrectedValues : public testing::Test {
protected:
    CorrectedValues() {
        platform::SetLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    ~CorrectedValues() override { platform::SetLogSink({}); }

    /// The warnings since the last call that name the key and hold what was read.
    int TakeWarnings(std::string_view key, std::string_view read) {
        const auto count = std::ranges::count_if(warnings, [&](const std::string& line) {
            return line.find(key) != line.npos && line.find(read) != line.npos;
        });
        const bool others = std::ssize(warnings) != count;
        warnings.clear();
        EXPECT_FALSE(others) << "a warning that names something else";
        return static_cast<int>(count);
    }

    static void Store(std::string_view key, const PreferenceValue& value) {
        if (const int* number = std::get_if<int>(&value)) Preferences::SetInt(key, *number);
        if (const float* number = std::get_if<float>(&value)) Preferences::SetFloat(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) Preferences::SetString(key, *text);
    }

    std::vector<std::string> warnings;
};

TEST_F(CorrectedValues, GoldIsAWholeNumberAndNeverNegative) {
    const struct {
        PreferenceValue stored;
        int gold;
        std::string read; // in the warning; empty when there is none
    } cases[] = {{"abc", 0, R"("abc")"}, {12.75f, 0, "12.75"}, {"", 0, R"("")"},
                 {-500, 0, "-500"},      {250, 250, ""},       {0, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        Store("GOLD", c.stored);
        EXPECT_EQ(PlayerDataManager::GetGold(), c.gold);
        EXPECT_EQ(PlayerDataManager::GetGold(), c.gold);
        EXPECT_EQ(TakeWarnings("GOLD", c.read), c.read.empty() ? 0 : 1);
    }

    // The backup is read first; a text there gives way to the preference.
    Preferences::SetInt("GOLD", 40);
    SaveProgressHelper::AddOrUpdateKey("GOLD", std::string("lots"));
    EXPECT_EQ(PlayerDataManager::GetGold(), 40);
    EXPECT_EQ(TakeWarnings("backup GOLD", R"("lots")"), 1);
    SaveProgressHelper::AddOrUpdateKey("GOLD", -7);
    EXPECT_EQ(PlayerDataManager::GetGold(), 0);
    EXPECT_EQ(TakeWarnings("backup GOLD", "-7"), 1);
}

TEST_F(CorrectedValues, CharacterStatsAreLevelsFromZeroToTheMost) {
    const int most = Stats::kMostLevel;
    const struct {
        std::string stored;
        int speed;
        int damage;
        std::string read;
    } cases[] = {{"[1,2]", 0, 0, "[1,2]"},
                 {"7", 0, 0, "7"},
                 {R"({"speed":"3","damage":2})", 0, 2, R"("3")"},
                 {R"({"speed":[1],"damage":2})", 0, 2, "[1]"},
                 {R"({"speed":2.5,"damage":2})", 0, 2, "2.5"},
                 {R"({"speed":99999999999,"damage":2})", most, 2, "99999999999"},
                 {R"({"speed":null,"damage":2})", 0, 2, "null"},
                 {R"({"speed":-4,"damage":2})", 0, 2, "-4"},
                 {R"({"speed":1000,"damage":2})", most, 2, "1000"},
                 {"{speed", 0, 0, R"("{speed")"},
                 {R"({"speed":3,"damage":2})", 3, 2, ""},
                 {R"({"damage":1})", 0, 1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Preferences::SetString("Stats", c.stored);
        for (int read = 0; read < 2; ++read) {
            const Stats stats = PlayerDataManager::GetStats();
            EXPECT_EQ(stats.GetStat(Stats::Type::Speed), c.speed);
            EXPECT_EQ(stats.GetStat(Stats::Type::Damage), c.damage);
        }
        EXPECT_EQ(TakeWarnings("Stats", c.read), c.read.empty() ? 0 : 1);
    }
}

TEST_F(CorrectedValues, AValueOfAnotherTypeOrAnUntypeableNameIsTheDefault) {
    const auto name = [] { return ProfileHelper::GetPlayerName(); };
    const auto country = [] { return std::to_string(ProfileHelper::GetPlayerCountry()); };
    const struct {
        std::string key;
        PreferenceValue stored;
        std::function<std::string()> read;
        std::string value;
        std::string warned; // what the warning shows as read; empty when there is none
    } cases[] = {{"_PlayerName", 42, name, "YOU", "42"},
                 {"_PlayerName", std::string(200, 'x'), name, std::string(ProfileHelper::kLongestName, 'x'),
                  "(200 bytes)"},
                 {"_PlayerName", "Ada", name, "Ada", ""},
                 {"player_country", "NZ", country, "0", R"("NZ")"},
                 {"player_country", 2.5f, country, "0", "2.5"},
                 {"player_country", 64, country, "64", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " " + c.value);
        Store(c.key, c.stored);
        EXPECT_EQ(c.read(), c.value);
        EXPECT_EQ(c.read(), c.value);
        EXPECT_EQ(TakeWarnings(c.key, c.warned), c.warned.empty() ? 0 : 1);
    }
}

class CorrectedRemoteValues : public GameTest {};

TEST_F(CorrectedRemoteValues, AValueOfAnotherTypeGivesTheDefault) {
    using Read = std::function<std::string(const std::string&)>;
    const Read asInt = [](const std::string& key) {
        return std::to_string(KestalRemoteConfig::GetIntConfig(key, 7));
    };
    const Read asFloat = [](const std::string& key) {
        return fmt::format("{}", KestalRemoteConfig::GetFloatConfig(key, 1.5f));
    };
    const Read asBool = [](const std::string& key) {
        return fmt::format("{}", KestalRemoteConfig::GetBoolConfig(key, true));
    };
    const struct {
        std::string key;
        std::string text;
        Read read;
        std::string value;
        bool isCorrected;
    } cases[] = {
        {"test_int_text", "abc", asInt, "7", true},   {"test_int_fraction", "2.5", asInt, "7", true},
        {"test_float", "many", asFloat, "1.5", true}, {"test_bool", "maybe", asBool, "true", true},
        {"test_int_plus", "+12", asInt, "12", false}, {"test_bool_off", "off", asBool, "false", false}};
    for (const auto& c : cases) Do(fmt::format("remote {} {}", c.key, c.text));
    Start();

    std::vector<std::string> warnings;
    platform::SetLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(c.key), c.value);
        EXPECT_EQ(c.read(c.key), c.value);
        const auto named = std::ranges::count_if(warnings, [&](const std::string& line) {
            return line.find(c.key) != line.npos && line.find('"' + c.text + '"') != line.npos;
        });
        EXPECT_EQ(named, c.isCorrected ? 1 : 0);
        EXPECT_EQ(std::ssize(warnings), named);
        warnings.clear();
    }
    platform::SetLogSink({});
}

} // namespace
} // namespace game
