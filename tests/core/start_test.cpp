/*
 * Starts the whole game on prepared storage and checks what the player finds: the first level or
 * the lobby, lives, gold and stage. InSeparateRun plays out an earlier launch, ended by a kill
 * where the test asks for one, and the next Start() has to work with what that launch left in the
 * preferences and the backup. Values are therefore saved before Start(), not after it.
 */
#include <fstream>

#include "core/player/player_data_manager.h"
#include "core/wallet/profile.h"
#include "engine/assets/content.h"
#include "platform/storage/files.h"
#include "support/flow_fixture.h"

namespace game {
namespace {

using Smoke = GameTest;
using StartUp = FlowTest;

TEST_F(Smoke, AFirstLaunchGoesStraightIntoLevelOne) {
    Start();
    const Json state = Do("state");
    EXPECT_EQ(state["state"].String(), "IN_GAME");
    EXPECT_EQ(state["mode"].String(), "Campain");
    EXPECT_EQ(state["level"].Int(), 1);
    EXPECT_FALSE(state["loading"].Bool());
    EXPECT_EQ(Preferences::GetInt("PlayTimes"), 1);
    EXPECT_EQ(Preferences::GetInt("FirstTime"), 1);
    EXPECT_THAT(TakeEvents("analytics"), testing::Contains("level_start"));
    Game().Quit();
}

TEST_F(Smoke, ABrokenTownTableStopsTheStartNamingThePlace) {
    const platform::TempFolder content;
    std::filesystem::copy(engine::ContentPath(""), content.Path(), std::filesystem::copy_options::recursive);
    const std::string table = content.Path() + "/tables/city_maps.json";
    std::string text = *platform::ReadWholeFile(table, SIZE_MAX);
    // The 11 characters are the whole of the text searched for. Should the table no longer contain
    // it, find gives npos and replace throws, so the test fails instead of starting with an intact
    // table.
    text.replace(text.find(R"("cost": 200)"), 11, R"("cost": 0)");
    std::ofstream(table) << text;

    expectsErrors = true;
    const std::string usual = engine::SetContentFolder(content.Path());
    try {
        Start();
        ADD_FAILURE() << "the game started";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("tables/city_maps.json"));
        EXPECT_THAT(error.what(), testing::HasSubstr("maps[0].plots[0].cost"));
    }
    // The content folder outlives this test, so the usual one is put back before the temporary one
    // goes.
    engine::SetContentFolder(usual);
}

TEST_F(StartUp, ARunKilledDuringALevelCostsExactlyOneLife) {
    InSeparateRun([&] { Start(); }, Ending::Kill);
    // The first of these runs shows the life taken for the killed level, 5 to 4. It is killed too,
    // but in the lobby, and the second run shows that this costs nothing more.
    for (int laterRun = 0; laterRun < 2; ++laterRun) {
        InSeparateRun(
            [&] {
                Start();
                EXPECT_EQ(State(), GameState::LOBBY);
                EXPECT_EQ(LivesHelper::Lives(), 4);
            },
            Ending::Kill);
    }

    Start();
    Do("skip 1800");
    EXPECT_EQ(LivesHelper::Lives(), 5);
}

TEST_F(StartUp, UnlimitedLivesCoverAKilledRun) {
    InSeparateRun(
        [&] {
            PlayerDataManager::SetEndTimeImmortal(Clock::Now().AddHours(1));
            Start();
        },
        Ending::Kill);
    Start();
    EXPECT_EQ(LivesHelper::Lives(), 5);
}

TEST_F(StartUp, TheBackupWinsOverThePreferences) {
    InSeparateRun([&] {
        StageData::SetDisplayStage(26);
        PlayerDataManager::SetGold(120);
        // Writing the keys directly makes the preferences disagree with the backup, 9 against 26
        // and 80 against 120, so the checks can tell which one was believed.
        Preferences::SetInt("DisplayStage", 9);
        Preferences::SetInt("GOLD", 80);
        Start();
    });
    Start();
    EXPECT_EQ(Do("state")["displayStage"].Int(), 26);
    EXPECT_EQ(Profile::GetGold(), 120);
    EXPECT_EQ(PlayerDataManager::GetLevelSpecial(), 27);
    // A first launch sets this key to 1; its absence shows that the restored player was not taken
    // for a new one.
    EXPECT_FALSE(Preferences::HasKey("FirstTime"));
}

TEST_F(StartUp, ABackupOfCutOrRandomBytesCostsNothing) {
    expectsErrors = true;
    const auto save = [] {
        StageData::SetDisplayStage(6);
        PlayerDataManager::SetGold(120);
    };
    InSeparateRun([&] {
        save();
        Start();
    });

    const std::string path = folder.Path() + "/backup.dat";
    const std::string whole = platform::ReadWholeFile(path, 4096).value();
    std::string noise(whole.size(), 0);
    Random random(5);
    for (char& byte : noise) byte = static_cast<char>(random.Next());

    // An empty file, one cut three bytes short, and noise of the full length, which no check of
    // the size alone would refuse. The fixed seed makes the noise the same in every run.
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 3), noise}) {
        std::ofstream(path, std::ios::binary) << bytes;
        InSeparateRun([&] {
            Start();
            EXPECT_EQ(StageData::DisplayStage(), 6);
            EXPECT_EQ(Profile::GetGold(), 120);
            EXPECT_EQ(LivesHelper::Lives(), 5);
        });
    }
}

TEST_F(StartUp, UnreadableSavedValuesCountAsAbsent) {
    for (const char* key :
         {"DataLevel", "Stats", "lives_data", "ExpireAD", "TimeImmortal", "TimeSaleLose", "DailyExtra",
          "WeeklyQuestManager", "TimeLogin", "BreakSaleHalloween", "ExpireVipVIP_7"}) {
        // The text begins like a date and ends like opened JSON, so a reader content with a good
        // beginning would be caught by the checks below.
        Preferences::SetString(key, "31.12.2030 {");
    }
    StartAt(-4);
    EXPECT_EQ(Manager().CurrentLevel(), 1);
    EXPECT_EQ(LivesHelper::Lives(), 5);
    EXPECT_FALSE(PlayerDataManager::IsNoAds() || PlayerDataManager::IsImmortalTime() ||
                 PlayerDataManager::IsVipUser() || PlayerDataManager::IsTimeSale());
    EXPECT_TRUE(PlayerDataManager::IsTimeShowHalloween());
    EXPECT_FALSE(PlayerDataManager::GetDailyExtraData().time);
    EXPECT_EQ(Preferences::GetString("DataLevel"),
              R"({"level":1,"levelType":1,"levelCountToBonus":-1,"bonusStepInterstitialIndex":-1,)"
              R"("bonusLevelIndex":0,"displayLevel":1,"isKeyCollected":false})");
}

} // namespace
} // namespace game
