/*
 * Stores values that are of the wrong type, out of range or missing, reads them through the game's
 * own getters, and checks both what comes out and what is logged. Tables drive the tests: a row
 * holds the stored value, the result and what its warning must show. Saved values go through the
 * `CorrectedValues` fixture, which collects warnings by a log sink; the test of remote values
 * starts the game first and sets a sink of its own.
 */
#include <gmock/gmock.h>

#include "core/config/kestal_remote_config.h"
#include "core/player/player_data_manager.h"
#include "core/save/save_progress_helper.h"
#include "economy/lives/lives_helper.h"
#include "economy/profile/profile_helper.h"
#include "economy/race/level_race.h"
#include "modes/character/stats.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/win_streak/win_streak_helper.h"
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
    // The sink holds `this`, so it must be taken out before the fixture is gone.
    ~CorrectedValues() override { platform::SetLogSink({}); }

    /// The warnings since the last call that name the key and hold what was read.
    int TakeWarnings(std::string_view key, std::string_view read) {
        // Both texts must stand in one line. Where a row expects no warning it gives no text to
        // find, which matches every line, so an unexpected warning about the key is still counted
        // and fails the caller's comparison with 0.
        const auto count = std::ranges::count_if(warnings, [&](const std::string& line) {
            return line.find(key) != line.npos && line.find(read) != line.npos;
        });
        // Lines left over after the count name another key or another value. They fail the test
        // here, though the count is still returned.
        const bool others = std::ssize(warnings) != count;
        warnings.clear();
        EXPECT_FALSE(others) << "a warning that names something else";
        return static_cast<int>(count);
    }

    static void Store(std::string_view key, const PreferenceValue& value) {
        // A variant holds one alternative at a time, so the value is saved under its own type: a
        // text stays a text even where the game wants a number.
        if (const int* number = std::get_if<int>(&value)) Preferences::SetInt(key, *number);
        if (const float* number = std::get_if<float>(&value)) Preferences::SetFloat(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) Preferences::SetString(key, *text);
    }

    std::vector<std::string> warnings;
};

TEST_F(CorrectedValues, GoldIsAWholeNumberAndNeverNegative) {
    // The gold is 0 for four bad rows and for the stored 0 alike, so only the warning tells a
    // corrected value from a true one. 12.75 gives 0 too: a fraction is refused, not rounded.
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
    // A negative number is still a number, so the backup keeps its precedence: -7 is raised to 0,
    // and the preference's 40 is not used.
    SaveProgressHelper::AddOrUpdateKey("GOLD", -7);
    EXPECT_EQ(PlayerDataManager::GetGold(), 0);
    EXPECT_EQ(TakeWarnings("backup GOLD", "-7"), 1);
}

TEST_F(CorrectedValues, CharacterStatsAreLevelsFromZeroToTheMost) {
    const int most = Stats::kMostLevel;
    // A record that is no object gives 0 for both stats, with the whole text in the warning. A bad
    // member costs only itself: damage stays 2. Numbers out of range go to the nearer end, so 1000
    // and even 99999999999 give `most` and -4 gives 0, while 2.5 is refused and gives 0. A missing
    // speed, in the last row, is 0 without a warning.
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
    // Both readers return text, so that a name and a number fit one table.
    const auto name = [] { return ProfileHelper::GetPlayerName(); };
    const auto country = [] { return std::to_string(ProfileHelper::GetPlayerCountry()); };
    // A name of the wrong type falls back to "YOU", but one that is too long is cut to
    // `kLongestName`, and its warning tells the size, not the text. The last row of each key is
    // read as stored.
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

TEST_F(CorrectedValues, AMemberOfARecordThatIsMissingOrOfAnotherKindIsTheDefault) {
    const auto lives = [] { return std::to_string(LivesHelper::Lives()); };
    const auto opponents = [] {
        const LevelRaceOpponentData read = LevelRace::GetOpponentOldProgress();
        return fmt::format("{} {} {} {}", read.opp1, read.opp2, read.opp3, read.opp4);
    };
    const auto step = [] { return std::to_string(LiveopsChallengeHelper::GetChallengeProgressIndex()); };
    const auto streak = [] {
        const WinStreakData read = WinStreakHelper::GetWinStreakData();
        return fmt::format("{} {}", read.CurrentStreak, read.MaxStreakClaimed);
    };
    const auto instalments = [] {
        const DailyExtraData read = PlayerDataManager::GetDailyExtraData();
        return fmt::format("{} {} {}", read.amount, read.received, read.total);
    };
    // Records that must count as current are dated with these two; the challenge's take the day in
    // universal time.
    const std::string now = Clock::Now().ToString();
    const std::string today = Clock::UtcNow().Date().ToString();
    // The warning names the record and the member, as in "lives_data.Lives", or the record alone
    // where it is no object, as for "[3]". What replaces a bad value differs by record: lives of
    // 99999999999 become the default 5, while a challenge index of 9 is lowered to 3. The other
    // members shown keep their values, save that a streak whose start time is the number 7 loses
    // its count and its claims as well. A missing member can be reported too, as "nothing".
    const struct {
        std::string key;
        std::string stored;
        std::function<std::string()> read;
        std::string value;
        std::string place;  // what the warning names; empty when there is none
        std::string warned; // what it shows as read
    } cases[] = {
        {"lives_data", R"({"Lives":"2"})", lives, "5", "lives_data.Lives", R"("2")"},
        {"lives_data", R"({"Lives":99999999999})", lives, "5", "lives_data.Lives", "99999999999"},
        {"lives_data", R"({"Timestamp":""})", lives, "5", "lives_data.Lives", "nothing"},
        {"lives_data", "[3]", lives, "5", "lives_data", "[3]"},
        {"lives_data", R"({"Lives":3,"Timestamp":")" + now + R"("})", lives, "3", "", ""},
        {"OpponentProgress", R"({"opp1":"x","opp2":1.5,"opp3":2,"opp4":0})", opponents, "0 1.5 2 0",
         "OpponentProgress.opp1", R"("x")"},
        {"OpponentProgress", R"({"opp1":1,"opp2":1e300,"opp3":2,"opp4":0})", opponents, "1 0 2 0",
         "OpponentProgress.opp2", "1e+300"},
        {"OpponentProgress", R"({"opp1":1,"opp2":1.5,"opp3":2})", opponents, "1 1.5 2 0",
         "OpponentProgress.opp4", "nothing"},
        {"OpponentProgress", R"({"opp1":1,"opp2":1.5,"opp3":2,"opp4":0.25})", opponents, "1 1.5 2 0.25", "",
         ""},
        {"Challenge100progress", R"({"index":true,"timestamp":")" + today + R"("})", step, "0",
         "Challenge100progress.index", "true"},
        {"Challenge100progress", R"({"index":9,"timestamp":")" + today + R"("})", step, "3",
         "Challenge100progress.index", "9"},
        {"Challenge100progress", R"({"index":2,"timestamp":")" + today + R"("})", step, "2", "", ""},
        {"WinStreakData", R"({"CurrentStreak":2.5,"StreakStartTime":")" + now + R"(","MaxStreakClaimed":1})",
         streak, "0 1", "WinStreakData.CurrentStreak", "2.5"},
        {"WinStreakData", R"({"CurrentStreak":2,"StreakStartTime":")" + now + R"("})", streak, "2 0",
         "WinStreakData.MaxStreakClaimed", "nothing"},
        {"WinStreakData", R"({"CurrentStreak":2,"StreakStartTime":7,"MaxStreakClaimed":1})", streak, "0 0",
         "WinStreakData.StreakStartTime", "7"},
        {"WinStreakData", R"({"CurrentStreak":2,"StreakStartTime":")" + now + R"(","MaxStreakClaimed":1})",
         streak, "2 1", "", ""},
        {"DailyExtra", R"({"amount":[10],"received":1,"total":30,"time":""})", instalments, "0 1 30",
         "DailyExtra.amount", "[10]"},
        {"DailyExtra", R"({"amount":10,"total":30,"time":""})", instalments, "10 0 30", "DailyExtra.received",
         "nothing"},
        {"DailyExtra", R"({"amount":10,"received":1,"total":30,"time":""})", instalments, "10 1 30", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Preferences::SetString(c.key, c.stored);
        EXPECT_EQ(c.read(), c.value);
        EXPECT_EQ(c.read(), c.value);
        // With no warning expected the record's key is searched for, so that one about whichever
        // member would be counted.
        EXPECT_EQ(TakeWarnings(c.place.empty() ? c.key : c.place, c.warned), c.place.empty() ? 0 : 1);
    }
}

class CorrectedRemoteValues : public GameTest {};

TEST_F(CorrectedRemoteValues, AValueOfAnotherTypeGivesTheDefault) {
    using Read = std::function<std::string(const std::string&)>;
    // The readers pass fixed defaults: 7, 1.5 or true. The rows that need no correction give
    // something else, 12 and false, which shows that the text itself was read.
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
    // Remote values are given before `Start`, and the sink is set after it, so that warnings from
    // start-up are not counted.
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
    // The sink refers to the local `warnings`, so it has to go before the function returns.
    platform::SetLogSink({});
}

} // namespace
} // namespace game
