/*
 * Loses levels in each way the game knows and follows what the lose screen then offers: a revive
 * for gold, video or a purchase, a retry, or the way home. Tests first bring a level into play,
 * then lose it by moves, by time or by a reported result, and compare gold, lives and the holes of
 * the row with their starting values. Unless a test sets its own, a player begins with 1000 gold
 * and five lives, and the row has five holes.
 */
#include "app/scenes.h"
#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/statistics/statistic.h"
#include "drive/board_view.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/boosters/skill_manager.h"
#include "puzzle/build/level_frame.h"
#include "screens/lose/ui_lose.h"
#include "screens/router/ui_controller.h"
#include "support/journey.h"

namespace game {
namespace {

/// It has a pause button, and no popups of its own.
constexpr int kPlainLevel = 13;

class LosingTest : public JourneyTest {
protected:
    // Written before the game starts, so the run finds it in its save. A test that needs another
    // sum overwrites it before calling Play.
    LosingTest() { Preferences::SetInt("GOLD", 1000); }

    /// With a file, every level of the run is that one.
    void Play(const Json& file = {}) {
        StartInLobby(kPlainLevel);
        if (!file.IsNull()) {
            // The catalogue builds scenes long after Play has returned, so it holds its own copy
            // of the file. It is set once the lobby is up, and the stage is then loaded again to
            // be built from it.
            SetSceneCatalogue([file](Scene& scene) { BuildLevelScene(scene, file); });
            Manager().LoadStage(false);
            WaitForLevel();
        }
        PressPlay();
    }

    // The path is relative, so the tests must be run from the working directory it expects.
    static Json Fixture(const std::string& name) {
        return Json::Load("../fixtures/levels/" + name + ".json");
    }
    static int RowHoles() { return DescribeBoard()["row"]["holes"].Int(); }

    void ExpectLoss(std::string_view headline, int price) {
        WaitForScreen("UiLose");
        Wait(0.5);
        EXPECT_EQ(TextOf("UiLose/txtTitle"), headline);
        EXPECT_EQ(TextOf("txtCoinRevive"), fmt::format("{} <sprite=0>", price));
    }

    // Proves more than that play resumed: a revive that left the cause of the loss in place would
    // end the level again during the wait.
    void WaitForRevive() {
        WaitForPlay();
        WaitForScreenGone("UiLose");
        Wait(3); // Longer than a board takes to find itself stuck.
        EXPECT_EQ(State(), GameState::IN_GAME);
    }

    // MID_GAME is the state between two levels of a stage, so it shows that these screws won the
    // first one.
    void ExpectWinAfter(std::initializer_list<int> screws) {
        for (int screw : screws) TakeScrew(screw);
        WaitUntil([] { return State() == GameState::MID_GAME; });
    }
};

TEST_F(LosingTest, AJamIsRevivedForGoldChargedOnce) {
    Play();
    LoseByJam();
    ExpectLoss("Out of holes!", 400);
    Shot("jam");
    // Many taps on the button must buy one revive: 1000 less 400 is 600, and a second charge would
    // leave 200.
    TapRepeatedly("btnRevive");
    WaitForRevive();
    EXPECT_EQ(Profile::GetGold(), 600);
    EXPECT_EQ(RowHoles(), 6);
    EXPECT_EQ(LivesHelper::Lives(), 5);
}

TEST_F(LosingTest, ATimeOutIsRevivedByVideoWithAFreshMinute) {
    Play();
    LoseByTimeOut();
    ExpectLoss("Time's up!", 400);
    TapRepeatedly("btnReviveReward");
    WaitForPlay();
    // Read before WaitForRevive, whose three seconds of waiting would use up more than the second
    // allowed here.
    EXPECT_NEAR(Do("state")["timeLeft"].Double(), 60, 1);
    WaitForRevive();
    EXPECT_EQ(Profile::GetGold(), 1000);
    EXPECT_EQ(RowHoles(), 6);
}

TEST_F(LosingTest, ABombIsRevivedByTheDaysHelpPackWhichIsThenOffSale) {
    Play(Fixture("bomb"));
    // Taking these three first lets the bomb go off. The other three then win the revived level.
    for (int screw : {3, 4, 5}) TakeScrew(screw);
    ExpectLoss("Boom!", 250);
    EXPECT_EQ(TextOf("txtTimeSale"), "01h 59m");
    Do("service store approve");
    Tap("btnBuySale/btnBuy");
    // The level waits under the pack's gifts until they are collected.
    WaitForScreen("PopupOpenChest");
    Wait(2);
    EXPECT_EQ(State(), GameState::END_GAME);
    Tap("PopupOpenChest/btnClaim");
    WaitForRevive();
    DismissPopups();
    // The 1000 at the start and 800 from the pack. The revive comes with the purchase, so its 250
    // is not taken.
    EXPECT_EQ(Profile::GetGold(), 1800);
    ExpectWinAfter({0, 1, 2});

    WaitForPlay();
    Wait(1); // The stage's next level slides in.
    // The same file builds the next level, so the same moves lose again, and now the pack is
    // offered at its ordinary price.
    for (int screw : {3, 4, 5}) TakeScrew(screw);
    ExpectLoss("Boom!", 250);
    EXPECT_FALSE(Sees("btnBuySale/btnBuy"));
    EXPECT_TRUE(Sees("btnBuyOrigin/btnBuy"));
}

TEST_F(LosingTest, AShutHatchIsTakenAwayByTheRevive) {
    Json level = Fixture("hatch");
    std::vector<Json> screws = level["screws"].Items();
    // The hatch on screw 1 starts open and shuts while the other screws are taken, so that screw
    // is left locked in. With the hatch gone, taking it alone wins.
    screws[1].Set("hatch", "open");
    Play(level.Set("screws", Json::ArrayOf(screws)));
    for (int screw : {0, 2, 3, 4, 5}) TakeScrew(screw);
    ExpectLoss("All locked up!", 250);
    Tap("btnRevive");
    WaitForRevive();
    EXPECT_EQ(Profile::GetGold(), 750);
    ExpectWinAfter({1});
}

TEST_F(LosingTest, TooLittleGoldOpensTheShopAndComesBack) {
    // One short of the price of 400, the nearest sum that must be refused.
    Preferences::SetInt("GOLD", 399);
    Play();
    LoseByJam();
    Tap("btnRevive");
    WaitForScreen("ShopIAP");
    EXPECT_FALSE(IsScreenShown("UiLose"));
    Wait(1);
    Do("key Escape");
    ExpectLoss("Out of holes!", 400);
    EXPECT_EQ(Profile::GetGold(), 399);
}

TEST_F(LosingTest, EachRetryTakesALifeAndTheLastLeadsHome) {
    Play();
    LivesHelper::SetLives(2);
    LoseByJam();
    // Closing the lose screen asks before it gives up the level. Declining brings the same screen
    // back, and accepting costs one of the two lives.
    Tap("UiLose/btnClose");
    Tap("btnKeepPlaying");
    Tap("UiLose/btnClose");
    TapRepeatedly("btnQuitLevel");
    WaitForPlay();
    EXPECT_EQ(LivesHelper::Lives(), 1);
    EXPECT_EQ(DescribeBoard()["row"]["held"].Size(), 0);

    // A purchase that comes through only now finds nothing to revive.
    Screens().UiLose->ReviveNormal();
    EXPECT_EQ(State(), GameState::IN_GAME);
    // Five holes, where a revive would have made six.
    EXPECT_EQ(RowHoles(), 5);

    DismissPopups();
    // This takes the last life, so giving up leads to the lobby instead of a new try, and the play
    // button there opens the popup about lives.
    LoseByJam();
    Tap("UiLose/btnClose");
    ConfirmQuit();
    WaitForLobby();
    DismissPopups();
    EXPECT_EQ(TextOf("UiTop/txtLives"), "0");
    Tap("btnHide");
    WaitForScreen("PopupOutOfLives");
}

TEST_F(LosingTest, WithAFullSizedRowASpecialLevelCanOnlyBeStartedAgain) {
    Preferences::SetInt("levelSpecial", 17);
    StartInLobby(17);
    Tap("btnHide");
    Tap("PopupShowLevelSpecial/btnPlay");
    WaitForPlay();
    // Four holes on top of five fill the row. A revive has no hole left to add, so neither gold
    // nor the pack is offered.
    for (int i = 0; i < 4; ++i) BroxController::Instance()->BooterAddHole();
    Report(LevelResult::Lose);
    WaitForScreen("UiLose");
    Wait(0.5);
    for (const char* absent : {"btnRevive", "btnBuySale/btnBuy", "UiLose/btnHome"})
        EXPECT_FALSE(Sees(absent)) << absent;

    TapRepeatedly("btnRetryAll");
    WaitForPlay();
    EXPECT_EQ(Manager().GameMode(), GameMode::Special);
    // The retry must load the same special level again, not the ordinary one of stage 17, and with
    // a row of five.
    EXPECT_EQ(Manager().CurrentLevel(), 201);
    EXPECT_EQ(RowHoles(), 5);
}

TEST_F(LosingTest, ABoardThatWasBlownUpOffersOnlyARetryAndTheWayHome) {
    Play();
    for (const char* choice : {"btnRetryAll", "UiLose/btnHome"}) {
        WaitForPlay();
        // Sent before the loss is reported, so the lose screen finds the board disabled and offers
        // no revive. The loop goes through both remaining choices, each costing a life: five,
        // four, three.
        EventBroker::Instance()->EmitDisableAllEvent();
        Report(LevelResult::Lose);
        WaitForScreen("UiLose");
        Wait(0.5);
        EXPECT_FALSE(Sees("btnRevive"));
        TapRepeatedly(choice);
    }
    WaitForLobby();
    EXPECT_EQ(LivesHelper::Lives(), 3);
}

TEST_F(LosingTest, ALevelWithoutTheMainBoardIsRevivedAndItsWinCountsNoScrews) {
    StartInLobby(kPlainLevel);
    SetSceneCatalogue([](Scene& scene) { BuildLevelFrame(scene); });
    Manager().LoadStage(false);
    WaitForLevel();
    PressPlay();
    ASSERT_FALSE(BroxController::Instance());
    // There is no board here to record why the level was lost, so the reason is set by hand before
    // the loss is reported.
    Statistic::SetField(Statistic::EndGame, static_cast<int>(ReasonLose::SHUTTER_CLOSE));
    Report(LevelResult::Lose);
    Tap("btnRevive");
    WaitForRevive();

    Report(LevelResult::Win);
    WaitForPlay(); // The stage's second level.
    Report(LevelResult::Win);
    WaitForScreen("UiWin");
    // Both levels of the stage were won without a board whose screws could be counted, so the
    // quest stays at 0.
    EXPECT_EQ(WeeklyQuestManager::Instance()->CurrentProgress(), 0);
}

TEST_F(LosingTest, TheDailyReviveGoesThroughTheBoosterPopup) {
    Play();
    // The mode is changed on a level already in play, which is enough for the lose screen to take
    // the daily way.
    Manager().SetGameMode(GameMode::Daily);
    Report(LevelResult::Lose);
    Tap("btnRevive");
    Tap("PopupBooster/btnExit");
    WaitForScreenGone("PopupBooster");
    Wait(0.5);
    EXPECT_FALSE(Sees("btnReviveReward"));

    // The booster is bought for 75 and then used for the revive, which takes no more gold: 1000
    // becomes 925.
    Tap("btnRevive");
    Tap("btnCoin");
    Tap("btnRevive");
    // Drops the sounds so far, so that the count below is of music started by the revive. Exactly
    // one piece may start.
    TakeEvents("sound");
    Tap("btnUse");
    WaitForRevive();
    EXPECT_FALSE(IsScreenShown("UiLose"));
    EXPECT_EQ(Profile::GetGold(), 925);
    std::vector<std::string> music = TakeEvents("sound");
    std::erase_if(music, [](const std::string& name) { return !name.starts_with("music_"); });
    EXPECT_EQ(music.size(), 1) << fmt::format("{}", fmt::join(music, ", "));
}

} // namespace
} // namespace game
