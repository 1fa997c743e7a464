/*
 * Plays wins through the game's own screens and checks what each one pays, what it leaves in the
 * saved preferences and which screen follows. Several tests reach the win screen through
 * SkipToWinScreen, take the gold it returns as their base and check later balances as that base
 * plus the expected rewards. Tests about special levels or the hard level's bonus write their
 * preferences before the game is started. The multiplying bar is read through Bar after the tap
 * that stops it.
 */
#include "core/player/player_data_manager.h"
#include "core/statistics/statistic.h"
#include "progression/special_levels/popup_special_level.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "screens/router/ui_controller.h"
#include "screens/win/force_bar.h"
#include "screens/win/ui_win.h"
#include "support/journey.h"

namespace game {
namespace {

class WinningTest : public JourneyTest {
protected:
    // Found anew under the win screen on each call, so that tests and wait conditions can poll the
    // handle without keeping a reference.
    static ForceBar& Bar() { return *Screens().UiWin->object.GetInChildren<ForceBar>(); }

    /// Up to the win screen of a level whose play is of no interest; returns the gold owned.
    int SkipToWinScreen(int level) {
        StartInLobby(level);
        WinStage();
        ClearPopupsUntil("UiWin");
        Wait(1);
        // Read while the win's own reward is still uncollected, so callers expect this figure plus
        // 20 after a plain collect.
        return Profile::GetGold();
    }
};

TEST_F(WinningTest, FirstLaunchToLevelThree) {
    Start();
    // Taken before the win here, so both wins of this test show as differences from it.
    const int gold = Profile::GetGold();
    EXPECT_EQ(State(), GameState::IN_GAME);
    SolveStage();
    Wait(1);
    EXPECT_EQ(TextOf("UiWin/txtLevel"), "LEVEL 1");
    EXPECT_EQ(TextOf("txtProgress"), "1 / 5");
    EXPECT_FALSE(Sees("btnCollectGold"));
    Shot("first_win");

    TapRepeatedly("btnBonusGold"); // The first bonus is free.
    // Read after the tap, when the handle has stopped; a value read earlier could differ from the
    // one paid.
    const int multiplier = Bar().GetValue();
    WaitForLobby();
    EXPECT_EQ(Profile::GetGold(), gold + 20 * multiplier);
    DismissPopups();
    EXPECT_EQ(TextOf("btnHide"), "LEVEL 2");

    WinAndGoHome();
    DismissPopups();
    EXPECT_EQ(TextOf("btnHide"), "LEVEL 3");
    // The second win pays the plain 20: with a multiplier of 3 the total is gold + 60 + 20.
    EXPECT_EQ(Profile::GetGold(), gold + 20 * multiplier + 20);
    EXPECT_EQ(LivesHelper::Lives(), 5);
    PressPlay();
    EXPECT_EQ(Manager().CurrentLevel(), 3);
}

TEST_F(WinningTest, TheBonusIsPaidOnlyForAWatchedVideoAndWhereTheHandleStopped) {
    const int gold = SkipToWinScreen(2);
    Do("service ads none");
    // Tapping near a known slot makes the offer 60 gold; the value is still read again after the
    // tap, as the handle may move in between.
    WaitUntil([] { return Bar().GetValue() == 3; });
    Tap("btnBonusGold");
    const int multiplier = Bar().GetValue();
    Tap("OK"); // "No Video!"
    Wait(1);
    EXPECT_EQ(Profile::GetGold(), gold);
    // The refused bonus stays on offer at the same amount, and the later payment uses the
    // multiplier read before the video was there.
    EXPECT_EQ(TextOf("txtBonus"), fmt::format("+{} <sprite=0>", 20 * multiplier));

    Do("service ads ready");
    Wait(70); // The ad service tries again.
    TapRepeatedly("btnBonusGold");
    WaitForLobby();
    EXPECT_EQ(Profile::GetGold(), gold + 20 * multiplier);
}

TEST_F(WinningTest, TheFirstChoiceRulesOutTheOthers) {
    for (const char* first : {"btnCollectGold", "UiWin/btnHome"}) {
        // The first pass starts the game and wins level 7; the second finds it running and takes
        // its base from the lobby, before level 8 is won.
        const int gold = Game().HasStarted() ? Profile::GetGold() : SkipToWinScreen(7);
        if (State() == GameState::LOBBY) SolveStage();
        Wait(1);
        std::vector<Vec2> spots;
        // The centres are noted before the first choice, so the later taps hit the same places
        // even if the buttons have gone.
        for (const char* name : {"btnCollectGold", "UiWin/btnHome", "btnBonusGold"})
            spots.push_back(FindItem(name)->center);
        Tap(first);
        // Goes round the three places twice, the chosen one included, so a repeated tap must not
        // pay again either.
        for (int i = 0; i < 6; ++i) Game().Tap(spots[i % 3]);
        Do("key Escape");
        WaitForLobby();
        DismissPopups();
        EXPECT_EQ(Profile::GetGold(), gold + 20) << first;
    }
    // Levels 7 and 8 were each won once; a choice counted twice would have moved the stage
    // further.
    EXPECT_EQ(StageData::DisplayStage(), 9);
}

TEST_F(WinningTest, TheBarReadsItsSlotsEvenBeyondItsEnds) {
    Start();
    // Fractions of the bar's length with the multiplier expected there. The slots mirror each
    // other around the middle, and -0.5 and 1.5 read as the end slots do.
    const std::pair<float, int> cases[] = {{-0.5f, 2}, {0, 2}, {0.21f, 3}, {0.5f, 5},
                                           {0.79f, 3}, {1, 2}, {1.5f, 2}};
    for (const auto& [fraction, multiplier] : cases) {
        Bar().handle.At(fraction * ForceBar::MaxPosition, 0);
        EXPECT_EQ(Bar().GetValue(), multiplier) << fraction;
    }
}

TEST_F(WinningTest, FiveStarsLeadToTheReviewAndEndTheAsking) {
    SkipToWinScreen(3);
    Game().TakeEvents();
    Tap("btnConfirm");
    WaitForScreenGone("PopupRateGame");
    EXPECT_EQ(Preferences::GetInt("showRate"), 1);
    TakeGold();

    // A second win, now at stage 6, has to reach its win screen without the rating popup.
    StageData::SetDisplayStage(6);
    WinStage();
    ClearPopupsUntil("UiWin");
    Wait(2);
    EXPECT_FALSE(IsScreenShown("PopupRateGame"));
}

TEST_F(WinningTest, TheWinThatFillsTheBarHasTheNextLevelTeachTheScrew) {
    SkipToWinScreen(5);
    // Level 5 completes a group of five, so the lesson is due before level 6 and the count is back
    // at 1 / 5 after it.
    EXPECT_EQ(TextOf("txtProgress"), "5 / 5");
    TakeGold();
    DismissPopups();
    Tap("btnHide");
    WaitForScreen("PopupFeature");
    Wait(1);
    EXPECT_EQ(TextOf("txtNewScrew"), "Star screw");
    Tap("btnNext");
    EXPECT_THAT(TextOf("txtLesson"), testing::HasSubstr("star-shaped"));
    Tap("PopupFeature/btnPlay");
    SolveStage();
    Wait(1);
    EXPECT_EQ(TextOf("txtProgress"), "1 / 5");
}

TEST_F(WinningTest, AHardLevelPaysTheNextBonusOnceEvenIfASpecialLevelFollows) {
    // Both preferences are written before SkipToWinScreen starts the game, so the game begins with
    // them in place.
    Preferences::SetString("LevelRewardManager", R"({"isCollectLevelReward":true,"rewardIndex":5})");
    Preferences::SetInt("levelSpecial", 11); // Straight after the hard level.
    const int gold = SkipToWinScreen(10);
    TakeGold();
    ClearPopupsUntil("PopupOpenChestBonusLevel");
    // Settled means that the index has gone from 5 back to 0 while the flag stays true.
    const char* settled = R"({"isCollectLevelReward":true,"rewardIndex":0})";
    EXPECT_EQ(Preferences::GetString("LevelRewardManager"), settled);
    ClearPopupsUntil();
    // The win's 20 and the bonus of 30.
    EXPECT_EQ(Profile::GetGold(), gold + 20 + 30);

    Tap("btnHide");
    Tap("PopupShowLevelSpecial/btnPlay");
    WaitForPlay();
    WinAndGoHome();
    ClearPopupsUntil();
    // The special level adds its own 40 and leaves the record as it was, so the bonus of 30 is not
    // paid again: 90 in all.
    EXPECT_EQ(Preferences::GetString("LevelRewardManager"), settled);
    EXPECT_EQ(Profile::GetGold(), gold + 20 + 30 + 40);
}

TEST_F(WinningTest, AReplayedHardLevelEarnsNoSecondBonus) {
    StartInLobby(10);
    // Set before the stage is won, so that the win itself counts as a replay.
    Manager().SetIsReplay(true);
    WinStage();
    ClearPopupsUntil("UiWin");
    Wait(1);
    const std::string record = Preferences::GetString("LevelRewardManager");
    EXPECT_TRUE(Json::ParseRecord(record, "LevelRewardManager")["isCollectLevelReward"].Bool(true));
}

TEST_F(WinningTest, ASpecialLevelIsOfferedPlayedAndWon) {
    Preferences::SetInt("levelSpecial", 17);
    StartInLobby(17);
    const int gold = Profile::GetGold();
    Tap("btnHide");
    TapRepeatedly("PopupShowLevelSpecial/btnPlay");
    WaitForScreen("PopupSpecialLevel");
    Wait(1);
    EXPECT_EQ(TextOf("txtNotice"), "Help the chick hatch!");
    // The special level runs under a number of its own, while the campaign stays at 17.
    EXPECT_EQ(Manager().CurrentLevel(), 201);
    Shot("special_start");
    // The level's clock runs under it.
    WaitForScreenGone("PopupSpecialLevel", 1.5);

    SolveStage();
    Wait(1);
    Shot("special_win");
    EXPECT_EQ(TextOf("UiWin/txtLevel"), "SPECIAL");
    EXPECT_FALSE(Sees("UiWin/btnHome"));
    TapRepeatedly("btnCollectGold");
    WaitUntil([] { return State() == GameState::LOBBY; });
    EXPECT_EQ(Do("state")["mode"].String(), "Campain");
    // The level that the player is back at, on the campaign's face: no count up from the special level.
    for (int i = 0; i < 4; ++i) {
        // Looked at four times with a wait between, so a caption that changes late is caught too.
        WaitForLobby();
        EXPECT_EQ(TextOf("btnHide/face/txtCaption"), "LEVEL 17");
        Wait(1);
    }
    Shot("special_back_in_lobby");
    ClearPopupsUntil();
    EXPECT_EQ(Profile::GetGold(), gold + 40);
    // Winning moves the next special level from 17 to 27; the weekly quest gains nothing from it.
    EXPECT_EQ(PlayerDataManager::GetLevelSpecial(), 27);
    EXPECT_EQ(WeeklyQuestManager::Instance()->CurrentProgress(), 0);

    PressPlay();
    EXPECT_EQ(Manager().GameMode(), GameMode::Campain);
    // The special win did not use up the campaign level: 17 is still to be played.
    EXPECT_EQ(Manager().CurrentLevel(), 17);
}

TEST_F(WinningTest, TheSpecialLevelsBannerLeavesEvenWhenAskedForAgainAsItSlides) {
    Preferences::SetInt("levelSpecial", 17);
    StartInLobby(17);
    Tap("btnHide");
    TapRepeatedly("PopupShowLevelSpecial/btnPlay");
    WaitForScreen("PopupSpecialLevel");
    // A quick retry asks for it again; it waits its turn, and then both turns end by themselves.
    Screens().PopupSpecialLevel->Show(true);
    WaitForScreenGone("PopupSpecialLevel", 10);
}

TEST_F(WinningTest, SkippingTheLastSpecialLevelLeavesNone) {
    Preferences::SetInt("levelSpecial", 47);
    StartInLobby(47);
    Tap("btnHide");
    TapRepeatedly("btnSkip");
    WaitForScreenGone("PopupShowLevelSpecial");
    // With 47 skipped no special level follows, which is stored as -1, and play goes straight to
    // the campaign's 47.
    EXPECT_EQ(PlayerDataManager::GetLevelSpecial(), -1);
    PressPlay();
    EXPECT_EQ(Manager().CurrentLevel(), 47);
}

} // namespace
} // namespace game
