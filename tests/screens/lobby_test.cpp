/*
 * Drives the lobby by button, label and screen name, and checks what shows, which tab is current
 * and whether the game has left the LOBBY state. A test starts in the lobby at a chosen level,
 * sometimes after storing player data that the start has to find, then taps, waits and asserts.
 * Road and IsRoadBlocked read the road of levels under the main lobby, and ComeBackHavingWon sets
 * it rolling for the tests of a return from a win. ShowPopupGoHome and GoHome set off the chain of
 * popups again, and ClearPopupsUntil gets past them so that the next tap reaches the lobby.
 */
#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/wallet/profile.h"
#include "economy/profile/profile_helper.h"
#include "engine/render/display.h"
#include "engine/ui/rect.h"
#include "progression/combo_dash/popup_combo_dash.h"
#include "progression/weekly_quest/intro_weekly_quest_panel.h"
#include "screens/lobby/button_daily_reward.h"
#include "screens/lobby/player_navigation.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/road/manager_level_item.h"
#include "screens/router/ui_controller.h"
#include "screens/tab_bar/lobby_taskbar.h"
#include "support/journey.h"

namespace game {
namespace {

class LobbyTest : public JourneyTest {
protected:
    static ManagerLevelItem& Road() {
        // The road is looked up afresh on each call and dereferenced at once, so the lobby must
        // have been built before anything here is used.
        return *Screens().UiMainLobby->object.GetInChildren<ManagerLevelItem>();
    }
    static bool IsRoadBlocked() { return Road().object.Find("blockPanel")->IsActive(); }

    /// As the win screen does when it closes; returns once the road has begun to roll.
    void ComeBackHavingWon(int level) {
        // The display stage is already the level after the one won: winning 3 stores 4. The play
        // button still reads LEVEL 3 while the road rolls, and turns to LEVEL 4 when the roll
        // ends.
        StageData::SetDisplayStage(level + 1);
        Manager().SetIsBackFromLevel(true);
        Screens().UiMainLobby->SetupAnimationLevelUp();
        WaitForLevel();
        WaitUntil([] { return Road().IsRunning(); });
    }
};

TEST_F(LobbyTest, PlayStartsTheWaitingLevelAndPutsTheLobbyAway) {
    StartInLobby(4);
    EXPECT_EQ(TextOf("btnHide"), "LEVEL 4");
    EXPECT_FALSE(Sees("txtCurrentLevel"));

    Tap("btnHide");
    EXPECT_EQ(State(), GameState::IN_GAME);
    // The state changes with the tap itself, but the level's own label is read once loading is
    // over.
    WaitUntil([] { return !IsLoading(); });
    EXPECT_EQ(TextOf("txtCurrentLevel"), "LEVEL 4");
    for (const char* gone : {"btnHide", "btnTaskLobby", "btnSetting", "txtGold"})
        EXPECT_FALSE(Sees(gone)) << gone;
}

TEST_F(LobbyTest, TheFirstBattlePassPutsTheWinStreakOffUntilTheNextChain) {
    StartInLobby(36);
    // IsBuilt asks whether the screen has been created, not whether it is in front, so the second
    // check rules out a win streak that was opened and already closed.
    EXPECT_TRUE(Screens().UIBattlePass.IsBuilt());
    EXPECT_FALSE(Screens().winStreakPanel.IsBuilt());
    Manager().playerNavigation->ShowPopupGoHome();
    WaitForScreen("WinStreakPanel");
}

TEST_F(LobbyTest, TheChainWaitsWhileALevelIsPlayed) {
    StartInLobby(36); // The win streak has yet to introduce itself.
    Tap("btnHide");
    WaitForPlay();
    // The extra second gives a late popup time to appear; an empty list read at once would prove
    // little.
    Wait(1);
    EXPECT_THAT(ShownScreenNames(), testing::IsEmpty());

    GoHome();
    WaitForScreen("WinStreakPanel");
}

TEST_F(LobbyTest, PopupsLeftInTheQueueLetTheLevelsNoticePassAndComeUpOnceAtHome) {
    StartInLobby(36);
    Screens().OpenUiBattlePass();
    // The battle pass is still open here, so the chain's popups have to queue behind it. Closing
    // it after play has been pressed would let them out, yet the hard level's notice is the one
    // screen that may come.
    Manager().playerNavigation->ShowPopupGoHome();
    Screens().UiMainLobby->OnClickBtnPlay();
    Screens().SetShowLevelHard(true);
    Screens().UIBattlePass.Deactivate();
    WaitForScreen("PopupHardLevel");
    WaitForScreenGone("PopupHardLevel");
    EXPECT_THAT(ShownScreenNames(), testing::IsEmpty());

    GoHome();
    WaitForScreen("WinStreakPanel");
    // The win streak could have been asked for twice, by the chain before play and by the return
    // home. Closing it must not bring up a second one.
    Screens().winStreakPanel.Deactivate();
    EXPECT_FALSE(IsScreenShown("WinStreakPanel"));
}

struct PlayFromAPopup {
    const char* name;
    // A plain function pointer, to which the lambdas below convert because they capture nothing.
    // It is called in the test body, when the lobby already exists.
    void (*open)();
    const char* play;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const PlayFromAPopup& popup, std::ostream* out) {
    *out << popup.name;
}

class LobbyPlayOverTheRaceTest : public JourneyTest, public testing::WithParamInterface<PlayFromAPopup> {};

// The race's invitation opens with the lobby, and the lobby's popups come over it.
TEST_P(LobbyPlayOverTheRaceTest, TheLevelStartsWithNothingOfTheLobbyOverIt) {
    StartInLobby(21); // Not a hard level, which would have a notice of its own.
    Screens().OpenUIRace();
    GetParam().open();
    Tap(GetParam().play);
    WaitForPlay();
    Wait(1);
    EXPECT_THAT(ShownScreenNames(), testing::IsEmpty());
}

// The last argument names the cases. GoogleTest takes letters, digits and underscores there, and
// each name must differ from the others.
INSTANTIATE_TEST_SUITE_P(
    Popups, LobbyPlayOverTheRaceTest,
    testing::Values(PlayFromAPopup{"WeeklyQuests", [] { Screens().introWeeklyQuestPanel->Show(true, true); },
                                   "introWeeklyQuestPanel/playBtn"},
                    PlayFromAPopup{"ComboDash", [] { Screens().PopupComboDash->Show(true, true); },
                                   "PopupComboDash/btnPlay"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyTest, PlayCannotOutrunTheRewardOfAWinLeftByHome) {
    StartInLobby(10);
    WinStage();
    Tap("UiWin/btnHome");
    WaitForLobby();
    // Touches the place of the play button as soon as the lobby is back. The chest that the win
    // earned has yet to come up, and the level must not start ahead of it.
    Game().Tap(FindItem("btnHide")->center);
    ClearPopupsUntil("PopupOpenChestBonusLevel");
    EXPECT_EQ(State(), GameState::LOBBY);
}

TEST_F(LobbyTest, PlayNeedsALifeUnlessLivesAreUnlimited) {
    StartInLobby(4);
    int resizes = 0;
    // The event is counted as a second sign of a level starting: none for the refused play, one
    // for the accepted play.
    EventBroker::Instance()->RegisterDynamicEvent("resize_distance_block", WholeRun(), [&] { ++resizes; });
    LivesHelper::SetLives(0);
    Tap("btnHide");
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_EQ(resizes, 0);

    // Anything that the refusal opened is closed first, so that the second tap reaches the play
    // button. Lives go back to 0 after the unlimited hour begins, which leaves that hour as the
    // sole reason for play to be let through.
    ClearPopupsUntil();
    PlayerDataManager::SetEndTimeImmortal(Clock::Now().AddHours(1));
    LivesHelper::SetLives(0);
    Tap("btnHide");
    EXPECT_EQ(State(), GameState::IN_GAME);
    EXPECT_EQ(resizes, 1);
}

TEST_F(LobbyTest, PlayDoesNothingWhileTheLevelLoads) {
    StartInLobby(4);
    Manager().LoadStage(false);
    // The handler is called directly and not through a tap, so the refusal has to come from the
    // handler and not from something lying over the button.
    Screens().UiMainLobby->OnClickBtnPlay();
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_FALSE(Screens().Loading->IsActive());
}

TEST_F(LobbyTest, TheSpecialLevelStandsBeforeTheOrdinaryOneOfItsNumber) {
    // Stored before the start, so that the road is laid out with it. The current level stands at
    // node3: here that is the special level, without a number, and the ordinary level 7 moves on
    // to node4.
    PlayerDataManager::SetLevelSpecial(7);
    StartInLobby(7);
    EXPECT_EQ(TextOf("btnHide"), "SPECIAL");
    EXPECT_FALSE(Sees("node3/txtLevel"));
    EXPECT_EQ(TextOf("node4/txtLevel"), "7");
    Tap("btnHide");
    EXPECT_EQ(State(), GameState::LOBBY);
}

TEST_F(LobbyTest, AWinRollsTheRoadOnInTheReducedLobby) {
    StartInLobby(3);
    // The height of the current level's number is the fixed mark of this test. As the roll begins,
    // level 3 must be at that height as node2, so the road seems not to have jumped; when it ends,
    // level 4 must be there as node3.
    const float spot = FindItem("node3/txtLevel")->center.y;
    EXPECT_TRUE(Sees("btnTaskLobby"));

    ComeBackHavingWon(3);
    EXPECT_EQ(TextOf("btnHide"), "LEVEL 3");
    EXPECT_NEAR(FindItem("node2/txtLevel")->center.y, spot, 2);
    for (const char* gone : {"btnTaskLobby", "btnEditName", "moreGoldObj", "moreLiveObj"})
        EXPECT_FALSE(Sees(gone)) << gone;

    Wait(2);
    EXPECT_EQ(TextOf("btnHide"), "LEVEL 4");
    EXPECT_EQ(TextOf("node3/txtLevel"), "4");
    EXPECT_NEAR(FindItem("node3/txtLevel")->center.y, spot, 2);
    EXPECT_FALSE(IsRoadBlocked());
}

TEST_F(LobbyTest, TheFirstWinLeadsToTheRoadAndPlayMayCutItsLevelUpShort) {
    Start();
    Do("solve");
    Tap("btnBonusGold");
    WaitUntil([] { return Road().IsRunning(); });
    EXPECT_EQ(TextOf("btnHide"), "LEVEL 1");
    // Play pressed during the roll ends it at once and starts level 2, the level now waiting,
    // although the button still read LEVEL 1.
    Tap("btnHide");
    EXPECT_FALSE(Road().IsRunning());
    WaitUntil([] { return !IsLoading(); });
    EXPECT_EQ(State(), GameState::IN_GAME);
    EXPECT_EQ(TextOf("txtCurrentLevel"), "LEVEL 2");
}

TEST_F(LobbyTest, ResettingOrCancellingTheLevelUpUnblocksTheRoad) {
    StartInLobby(2);
    ComeBackHavingWon(2);
    EXPECT_TRUE(IsRoadBlocked());
    // A roll that is stopped midway does not reach its ordinary end, so both ways of stopping it
    // have to take blockPanel down themselves. Left up, it would keep the road blocked.
    Screens().UiMainLobby->ResetPositionScroll();
    EXPECT_FALSE(IsRoadBlocked());

    ComeBackHavingWon(3);
    Road().CancelAnim();
    EXPECT_FALSE(IsRoadBlocked());
    EXPECT_EQ(TextOf("btnHide"), "LEVEL 4");
}

TEST_F(LobbyTest, PastTheLastStageTheLevelJustWonMapsLikeAnyOther) {
    StartInLobby(4);
    // Works on a copy, which counts only once SetStageData hands it back. Levels count from 1 and
    // stages from 0, so with four stages kept, Stages[3] is level 4, the last before the loop.
    StageData campaign = Manager().StageData();
    campaign.Stages.resize(4);
    campaign.Stages[3].typeLevel = TypeLevel::Hard;
    campaign.IndexStagesLoop = {0, 3}; // levels 5, 7, ... play the first stage, and 6, 8, ... the hard one
    Manager().SetStageData(campaign);

    // Level 4 is the hard stage itself, level 5 loops to stage 0, and level 6 loops to stage 3,
    // which is hard again. The checks run as the roll begins, when node2 and the play button still
    // stand for the level just won.
    for (const int won : {4, 5, 6}) {
        ComeBackHavingWon(won);
        // Only a hard level's node hides its number, and only its play button shows the time.
        const bool wasHard = won != 5;
        // Both sides are booleans, so EXPECT_NE says that the number is seen exactly when the
        // level was not hard.
        EXPECT_NE(Sees("node2/txtLevel"), wasHard) << won;
        EXPECT_EQ(Sees("timeShow"), wasHard) << won;
    }
}

TEST_F(LobbyTest, TabsSwitchPagesAndFollowThemWhenTheyOpenOrClose) {
    StartInLobby(4);
    // At level 4 this tab is still locked: the tap leaves the lobby current and raises a notice,
    // which is there after 0.3 seconds and gone 1.5 seconds later.
    Tap("btnTaskDailyChallenge");
    Wait(0.3);
    EXPECT_EQ(Tabs().CurrentTask(), TaskType::Lobby);
    EXPECT_TRUE(Sees("Unlock Level 10"));
    Wait(1.5);
    EXPECT_FALSE(Sees("Unlock Level 10"));

    Tap("btnTaskShopIAP");
    EXPECT_THAT(ShownScreenNames(), testing::ElementsAre("ShopIAP"));
    Tap("btnTaskLobby");
    EXPECT_THAT(ShownScreenNames(), testing::ElementsAre("UiMainLobby"));

    // The shop is now opened and closed without touching the tab bar, so the bar has to follow the
    // page. After the back press it has one frame to do so.
    Tap("moreGoldObj");
    EXPECT_EQ(Tabs().CurrentTask(), TaskType::ShopIAP);
    Screens().ShopIap.IfBuilt()->OnBackPressed();
    Game().RunFrames(1);
    EXPECT_EQ(Tabs().CurrentTask(), TaskType::Lobby);
    EXPECT_THAT(ShownScreenNames(), testing::ElementsAre("UiMainLobby"));
}

TEST_F(LobbyTest, TheBackKeyTakesEveryTabPageHome) {
    StartInLobby(36);
    // The shop shows no arrow of its own on its tab, and the gold's plus opens it there too.
    for (const char* opener :
         {"btnTaskShopIAP", "moreGoldObj", "btnTaskDailyChallenge", "btnTaskShopSkin", "btnTaskRanking"}) {
        Tap(opener);
        Wait(0.5);
        // An assertion that ends the test, because if the opener had not left the lobby, the
        // checks after the back key would pass without proving anything.
        ASSERT_NE(Tabs().CurrentTask(), TaskType::Lobby) << opener;
        Game().PressKey(platform::Key::Escape);
        Wait(1);
        EXPECT_EQ(Tabs().CurrentTask(), TaskType::Lobby) << opener;
        EXPECT_THAT(ShownScreenNames(), testing::ElementsAre("UiMainLobby")) << opener;
    }
}

TEST_F(LobbyTest, EachClockOfTheLobbyCountsInItsFeaturesForm) {
    StartInLobby(36);
    // The patterns fix the form and leave the time open, and MatchesRegex has to match the whole
    // text. The battle pass may read 12d or 12d 5h; the weekly quest may need three digits for its
    // hours, as a week has 168.
    const std::pair<const char*, const char*> clocks[] = {
        {"btnBattlePass/txtTimeLeft", R"([0-9]+d( [0-9]+h)?)"},
        {"winStreakBtn/currentTimeTxt", R"([0-9][0-9]h [0-9][0-9]m [0-9][0-9]s)"},
        {"weeklyQuestProgressBar/currentTimeTxt", R"([0-9]{2,3}h [0-9][0-9]m [0-9][0-9]s)"},
        {"btnChallenge/txtTimeReset", R"([0-9][0-9]h [0-9][0-9]m)"},
    };
    for (const auto& [label, form] : clocks) EXPECT_THAT(TextOf(label), testing::MatchesRegex(form)) << label;
}

TEST_F(LobbyTest, EveryLockedEntryNamesItsLevelAlike) {
    StartInLobby(10);
    // The number is left open, so moving an unlock level passes here while a different wording
    // fails.
    for (const char* tag :
         {"btnBattlePass/txtTimeLeft", "winStreakBtn/currentTimeTxt", "btnChallenge/txtLock"})
        EXPECT_THAT(TextOf(tag), testing::MatchesRegex("Lv [0-9]+")) << tag;
}

TEST_F(LobbyTest, RefreshingTheLobbyAddsNoListeners) {
    StartInLobby(12);
    // This refresh comes before the count, so listeners added by a first refresh belong to the
    // baseline. The three that follow must add none.
    Screens().UiMainLobby->Init();
    const int listeners = ListenerCount();
    for (int refresh = 0; refresh < 3; ++refresh) Screens().UiMainLobby->Init();
    EXPECT_EQ(ListenerCount(), listeners);
}

TEST_F(LobbyTest, APageGoesWithTheLobbyWhenAPopupInFrontOfItStartsALevel) {
    StartInLobby(20);
    Tap("btnTaskDailyChallenge");
    WaitForScreen("UIDailyChallenge");
    Screens().PopupComboDash->Show(true, true);
    Tap("PopupComboDash/btnPlay");
    WaitForPlay();
    Wait(1);
    EXPECT_THAT(ShownScreenNames(), testing::IsEmpty());

    // The level was started from the daily challenge page, yet coming home must find the lobby's
    // tab current and its play button in sight.
    Tap("PauseButton");
    Tap("UIPauseIngame/btnHome");
    WaitForLobby();
    ClearPopupsUntil();
    EXPECT_EQ(Tabs().CurrentTask(), TaskType::Lobby);
    EXPECT_TRUE(Sees("btnHide"));
}

TEST_F(LobbyTest, TheLoginDotStillFollowsClaimsAfterTheLobbyWasAway) {
    StartInLobby(13);
    // Going to the shop and back switches the lobby away and on again before any claim, which is
    // when the dot could stop hearing of claims.
    Tap("btnTaskShopIAP");
    Tap("btnTaskLobby");
    const Object& dot = Screens().UiMainLobby->BtnDailyReward()->notification.object;
    Tap("btnGift");
    Tap("buttonFree");
    ClearPopupsUntil("UIDailyReward");
    EXPECT_TRUE(dot.IsActive()) << "the double is still on offer";
    Tap("buttonX2");
    WaitForScreen("PopupOpenChest");
    EXPECT_FALSE(dot.IsActive());
}

TEST_F(LobbyTest, TheNameIsEditedInPlaceAndShownAsTyped) {
    StartInLobby(4);
    Tap("btnEditName");
    Shot("lobby_name_selected");
    // The name holds a markup tag and a format placeholder, so it would come out altered if it
    // were parsed as rich text or passed through a formatter.
    Game().Type("<b>{0}"); // In place of the name, which opening the field selects.
    Game().PressKey(platform::Key::Enter);
    EXPECT_EQ(NameUtil::GetPlayerName(), "<b>{0}");
    EXPECT_TRUE(Sees("<b>{0}"));
}

TEST_F(LobbyTest, NoButtonOfTheTopBarReachesThroughAPopup) {
    StartInLobby(4);
    // Shows that the button can be found while nothing covers it. Without this, the checks that it
    // cannot be found would pass for a wrong name too.
    EXPECT_TRUE(FindButton("moreGoldObj"));
    Tap("btnSetting");
    WaitForScreen("UISetting");
    for (const char* button : {"moreGoldObj", "moreLiveObj", "btnSetting"})
        EXPECT_FALSE(FindButton(button)) << button;
    Tap("btnClose");
    WaitForScreenGone("UISetting");

    // Asking for the balance plus 120 makes the shortfall 120 whatever gold the player starts
    // with.
    Screens().OpenPopupNotEnoughGold(Profile::GetGold() + 120);
    Wait(0.5);
    EXPECT_TRUE(Sees("txtGold"));
    EXPECT_EQ(TextOf("PopupNotEnoughGold/txtHint"),
              "You need 120 more gold.\nEvery level you win pays gold.");
    // The balance stays in view with this popup open, but its plus button must still be out of
    // reach.
    EXPECT_FALSE(FindButton("moreGoldObj"));
    Tap("PopupNotEnoughGold/btnPlay");
    EXPECT_EQ(State(), GameState::IN_GAME);
}

TEST_F(LobbyTest, GoldCountsUpToTheBalanceEvenInAPause) {
    PlayerDataManager::SetGold(1000);
    StartInLobby(4);
    Time::SetScale(0);
    Profile::AddGold(500, "test");
    Wait(0.1);
    // A value strictly between the two balances shows that the label is counting and has not
    // jumped, and that it does so with the time scale at 0.
    EXPECT_THAT(std::stoi(TextOf("txtGold")), testing::AllOf(testing::Gt(1000), testing::Lt(1500)));
    Profile::AddGold(500, "test");
    // The two gold events come 0.2 seconds apart, so their coins overlap, and the second gain
    // arrives while the first is still being counted. The label must end at 1000 + 500 + 500, and
    // the button is reachable again once the coins of both have landed.
    EventBroker::Instance()->EmitReciveGold(Road().object);
    Wait(0.2);
    EventBroker::Instance()->EmitReciveGold(Road().object);
    Wait(1.5);
    EXPECT_EQ(TextOf("txtGold"), "2000");
    EXPECT_TRUE(FindButton("moreGoldObj")) << "the coins have not all landed";
}

TEST_F(LobbyTest, TheChainPaysEachDailyInstalmentOnce) {
    Game();
    // Bought two days ago, for seven days.
    PlayerDataManager::SetDailyExtraData(
        {.amount = 10, .received = 10, .total = 70, .time = Clock::Now().AddDays(5)});
    const int before = Profile::GetToken();
    StartAt(4);
    EXPECT_EQ(Profile::GetToken(), before + 20);
    WaitForScreen("PopupOpenChest");

    Manager().playerNavigation->ShowPopupGoHome();
    EXPECT_EQ(Profile::GetToken(), before + 20);
    Do("skip 2000000");
    Manager().playerNavigation->ShowPopupGoHome();
    EXPECT_EQ(Profile::GetToken(), before + 60);
}

} // namespace
} // namespace game
