/*
 * Plays levels by taps and checks what the boosters do to the board, the stock, the wallet and the
 * clock. Play or PlayWith starts a level and waits until the booster bar is in place; a test that
 * needs a certain stock then calls SetStock. Gold, tokens and remote settings are put in place
 * before the level starts. Stock, wallet and board are reached through static calls and
 * singletons, so the helpers hold no state of their own.
 */
#include "core/events/event_broker.h"
#include "core/statistics/statistic.h"
#include "core/wallet/profile.h"
#include "drive/game_view.h"
#include "puzzle/boosters/booster_rules.h"
#include "puzzle/boosters/canvas_button_booster.h"
#include "puzzle/boosters/skill_manager.h"
#include "puzzle/boosters/suggestion_booster.h"
#include "puzzle/boosters/ui_booster_daily.h"
#include "puzzle/level_fixture.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

using enum Booster;

class BoosterTest : public LevelTest {
protected:
    static int Stock(Booster booster) { return SkillManager::GetSkillTurn(booster); }
    static int RowHoles() { return static_cast<int>(Board().BaseBlock().HolesBlock().size()); }
    static bool IsEnabled(Booster booster) { return FindItem(EnumName(booster) + "/btnBooster")->enabled; }

    // The count is stored before the event is raised, so a listener that reads the stock on
    // OnEquipBooster finds the new number.
    static void SetStock(Booster booster, int count) {
        SkillManager::SetSkillTurn(booster, count);
        EventBroker::Instance()->OnEquipBooster.Raise();
    }

    void PlayWith(BoosterSet set) {
        StartAt(4);
        // The set is added to the level manager's object before the level starts, so it is there
        // when the level begins.
        LevelManager::Instance()->object.Add<LevelBoosters>(set);
        Manager().StartCurrentLevel();
        Wait(0.6);
    }
};

TEST_F(BoosterTest, EachIsUsedFromTheStock) {
    Play();
    TapBooster(AddHole_Brox);
    EXPECT_EQ(RowHoles(), 6);

    TapBooster(AddBlock_Brox);
    EXPECT_NE(Board().SecondBlock(), nullptr);
    EXPECT_FALSE(IsEnabled(AddBlock_Brox));

    const size_t plates = Board().allBar.size();
    TapBooster(BreakOff_Brox);
    Wait(1);
    // A tap that hits no plate leaves the booster waiting, so the pause button stays hidden.
    Game().Tap({5, 400}); // beside the art
    Wait(1);
    EXPECT_FALSE(Sees("PauseButton"));
    TapSolution(0);
    // Follows the first tap without a wait; the count of plates - 1 below shows that one booster
    // breaks one plate.
    TapSolution(Board().solution.size() - 1);
    Wait(2);
    EXPECT_EQ(Board().allBar.size(), plates - 1);
    EXPECT_TRUE(Sees("PauseButton") && Sees("timeTxt"));

    for (const Booster booster : kMainBoosters) {
        EXPECT_EQ(Stock(booster), 0);
        EXPECT_FALSE(Sees(EnumName(booster) + "/turnTxt"));
    }
    EXPECT_EQ(Do("solve")["result"].String(), "Win");
}

TEST_F(BoosterTest, AddHoleStopsAtNineHoles) {
    Play();
    SetStock(AddHole_Brox, 9);
    // The button gets 31 taps. Four of them fill the row from 5 to 9 holes, and the rest must cost
    // nothing: 9 - 4 = 5 stay in stock.
    TapForASecond("AddHole_Brox/btnBooster");
    EXPECT_EQ(RowHoles(), 9);
    EXPECT_EQ(Stock(AddHole_Brox), 5);
}

TEST_F(BoosterTest, EachIsBoughtOnceHoweverOftenTheButtonIsTapped) {
    Preferences::SetInt("GOLD", 5000);
    Play();
    for (const auto& [booster, price] :
         {std::pair{AddHole_Brox, 445}, {BreakOff_Brox, 675}, {AddBlock_Brox, 565}}) {
        // Read afresh for each booster, so each price is checked by itself: 5000 - 445 = 4555,
        // then 4555 - 675 = 3880, then 3880 - 565 = 3315.
        const int gold = Profile::GetGold();
        SetStock(booster, 0);
        TapBooster(booster);
        EXPECT_TRUE(Manager().IsPause());
        TapForASecond("btnCoin");
        EXPECT_EQ(Profile::GetGold(), gold - price);
        EXPECT_EQ(TextOf(EnumName(booster) + "/turnTxt"), "3");
        EXPECT_FALSE(Manager().IsPause());
    }
    // Still the 5 holes of the start: taps that went on after the popup closed did not use what
    // was bought.
    EXPECT_EQ(RowHoles(), 5);
}

TEST_F(BoosterTest, AVideoGivesOne) {
    Do("remote country_tier 1");
    Play();
    for (const Booster booster : kMainBoosters) {
        SetStock(booster, 0);
        TapBooster(booster);
        Tap("btnVideo");
        WaitForScreenGone("PopupBooster");
        EXPECT_EQ(Stock(booster), 1);
    }
    // The clock starts at 60, so three rounds of popup and video took less than 3 seconds of play.
    EXPECT_GT(TimeLeft(), 57);

    // Outside tier 3 there is one video for each booster in a level.
    SetStock(AddHole_Brox, 0);
    TapBooster(AddHole_Brox);
    Wait(1);
    // Shows that the popup is open; without it, a missing video button would prove nothing.
    EXPECT_TRUE(Sees("btnCoin"));
    EXPECT_FALSE(Sees("btnVideo"));
}

TEST_F(BoosterTest, TheShopLeadsBackToThePausedPopupOnce) {
    Play();
    SetStock(AddHole_Brox, 0);
    TapBooster(AddHole_Brox);
    const double timeLeft = TimeLeft();
    Tap("btnCoin");
    Tap("ShopIap/btnBack");
    WaitForScreen("PopupBooster");
    Wait(3);
    EXPECT_NEAR(TimeLeft(), timeLeft, 0.05);

    Tap("PopupBooster/btnExit");
    Wait(1);
    EXPECT_FALSE(Manager().IsPause());
    EXPECT_TRUE(FindButton("AddHole_Brox/btnBooster"));
    // Opened directly this time, not from the booster popup, so leaving the shop must not bring
    // that popup back.
    Screens().OpenShopIap();
    Tap("ShopIap/btnBack");
    Wait(1);
    EXPECT_FALSE(IsScreenShown("PopupBooster"));
}

TEST_F(BoosterTest, CancellingBreakOffGivesBackExactlyOne) {
    Play();
    SetStock(BreakOff_Brox, 2);
    TapForASecond("BreakOff_Brox/btnBooster");
    EXPECT_EQ(Stock(BreakOff_Brox), 1);
    // Repeated taps on the close button refund a single one: 2 - 1 + 1 = 2.
    TapForASecond("talkBreak/btnClose");
    EXPECT_EQ(TextOf("BreakOff_Brox/turnTxt"), "2");

    // Nor is there anything to give back once the hammer is on its way.
    TapBooster(BreakOff_Brox);
    Wait(1);
    TapSolution(0);
    TapForASecond("talkBreak/btnClose");
    EXPECT_EQ(Stock(BreakOff_Brox), 1);
}

TEST_F(BoosterTest, BreakOffStillWaitsForItsTargetAfterARevive) {
    Play();
    const size_t plates = Board().allBar.size();
    TapBooster(BreakOff_Brox);
    // The 60 seconds run on while the booster waits for a plate, so the level is lost with the
    // choice still open.
    Wait(61);
    ASSERT_EQ(State(), GameState::END_GAME);
    ReviveByVideo();
    Wait(2);
    EXPECT_TRUE(FindButton("talkBreak/btnClose"));
    TapSolution(0);
    Wait(2);
    EXPECT_EQ(Board().allBar.size(), plates - 1);
    EXPECT_TRUE(FindButton("ReplayButton"));
}

TEST_F(BoosterTest, ABoosterIsAnnouncedOnceAndLaterOnesStayLocked) {
    Play(5);
    EXPECT_FALSE(Sees("AddHole_Brox/turnTxt"));
    Tap("Claim");
    Wait(1);
    EXPECT_EQ(TextOf("AddHole_Brox/turnTxt"), "1");
    EXPECT_FALSE(Sees("PauseButton"));

    TapBooster(BreakOff_Brox);
    Wait(1);
    EXPECT_TRUE(Sees("UNLOCK AT LEVEL 10"));
    // A locked booster can have one in stock; tapping it shows the level it needs and takes
    // nothing.
    EXPECT_EQ(Stock(BreakOff_Brox), 1);

    Manager().ReplayLevel();
    Wait(4);
    EXPECT_FALSE(IsScreenShown("PopupIntro"));
    TapBooster(AddHole_Brox);
    EXPECT_EQ(RowHoles(), 6);
}

TEST_F(BoosterTest, OneBubbleSpeaksAtATimeTheNewerInPlaceOfTheOlder) {
    constexpr const char* kTip = "Tap here when you need it!";
    Play(5);
    Tap("Claim");
    WaitUntil([&] { return Sees(kTip); });
    TapBooster(BreakOff_Brox);
    Wait(0.5);
    Shot("bubble_in_place_of_tip");
    EXPECT_TRUE(Sees("UNLOCK AT LEVEL 10"));
    EXPECT_FALSE(Sees(kTip));
    TapBooster(AddBlock_Brox);
    Wait(0.5);
    EXPECT_TRUE(Sees("UNLOCK AT LEVEL 15"));
    EXPECT_FALSE(Sees("UNLOCK AT LEVEL 10"));
}

TEST_F(BoosterTest, AnIdlePlayerIsOfferedABoosterForAVideo) {
    Play(7);
    Wait(15);
    EXPECT_FALSE(Sees("btnUseBooster")) << "not before the first move";
    TapSolution(0);
    Wait(Manager().SuggestionBooster()->timeSuggestion + 1);
    Tap("btnUseBooster");
    WaitForScreen("PopupBooster");
    EXPECT_EQ(Stock(AddHole_Brox), 2);

    TapForASecond("btnUse");
    EXPECT_EQ(Stock(AddHole_Brox), 1);
    EXPECT_EQ(RowHoles(), 6);
}

TEST_F(BoosterTest, PinBoostersCostMoreTokensWithEachBuy) {
    Preferences::SetInt("TOKEN", 4);
    PlayWith(BoosterSet::Pins);
    EXPECT_FALSE(Sees("AddHole_Brox/btnBooster"));
    EXPECT_FALSE(IsEnabled(Undo));
    // The first buy costs 1 token (4 to 3), the second costs 2 (3 to 1). Setting the stock back to
    // 0 makes the next tap offer a purchase again.
    for (const int tokensLeft : {3, 1}) {
        SetStock(RemovePin, 0);
        TapBooster(RemovePin);
        Tap("btnTicket");
        EXPECT_EQ(Profile::GetToken(), tokensLeft);
        EXPECT_EQ(Stock(RemovePin), 1);
    }

    // The third buy costs more than the 1 token left, so the ticket button leads to the shop, and
    // the way back ends at the popup with the level still paused.
    SetStock(RemovePin, 0);
    TapBooster(RemovePin);
    Tap("btnTicket");
    Tap("ShopIap/btnBack");
    Wait(1);
    EXPECT_TRUE(FindButton("btnTicket"));
    EXPECT_TRUE(Manager().IsPause());
}

TEST_F(BoosterTest, DailyBoostersAreTaughtMoveByMoveAndTheLightBulbRunsOut) {
    PlayWith(BoosterSet::Daily);
    Manager().SetGameMode(GameMode::Daily);
    for (const Booster booster : {Daily_Swap, Daily_LightBulb}) {
        EXPECT_FALSE(IsEnabled(booster));
        Screens().CanvasButtonBooster->OnCompleteCommand();
        EXPECT_TRUE(IsEnabled(booster));
    }

    int endings = 0;
    EventBroker::Instance()->CancelActiveLightbulb.Add(WholeRun(), [&] { ++endings; });
    UIBoosterDaily& daily = *Screens().UIBoosterDaily;
    daily.ActiveLightbulb();
    Wait(daily.timeUseBooster - 0.1);
    EXPECT_EQ(endings, 0);
    // Brings the total to two full durations and 0.9 seconds, long enough for a light that started
    // over to end a second time.
    Wait(daily.timeUseBooster + 1);
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace game
