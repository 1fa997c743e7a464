/*
 * Plays one save through five runs, a day apart on the game's clock, from an empty folder to stage
 * 53. Each day is a method that alternates between winning stages and using the features it finds
 * in the lobby. The days must stay in order, since each takes up the save, gold and stage that the
 * one before it left. Taps go through Use, which also checks that each button makes a sound, and
 * stages go through PlayUpTo, which checks the level number and the stage counter.
 */
#include "core/player/player_data_manager.h"
#include "drive/board_view.h"
#include "drive/solver.h"
#include "economy/piggy_bank/piggy_data_controller.h"
#include "economy/profile/profile_helper.h"
#include "economy/race/level_race.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/calendar/daily_challenge_helper.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "progression/win_streak/win_streak_helper.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/boosters/skill_manager.h"
#include "support/journey.h"

namespace game {
namespace {

/// One player's first days, by taps alone: nothing is preset and nothing is granted from outside.
class Campaign : public JourneyTest {
protected:
    /// One run of the game; the next is a day later.
    void Day(const std::function<void()>& play) {
        // The clock moves after the run, so the first day is played at the initial date and the
        // second one day on.
        InSeparateRun(play);
        options.now = options.now.AddDays(1);
    }

    /// Taps each button in turn, at the pace of someone who reads what it brings. Each tap is heard.
    void Use(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            WaitUntil([button] { return FindButton(button).has_value(); }); // A video may be playing.
            Wait(1);
            // Sounds from before the tap are thrown away, so the check below hears what this tap
            // and the second after it brought.
            TakeEvents("sound");
            Tap(button);
            Wait(1);
            EXPECT_THAT(TakeEvents("sound"), testing::Not(testing::IsEmpty())) << button << " is silent";
        }
    }

    /// Wins stages until the lobby offers this one.
    void PlayUpTo(int stage) {
        // Past the last stage the levels repeat from the thirty before it: stage 50 is level 50,
        // stage 51 is level 21 and stage 52 is level 22.
        constexpr int kStages = 50;
        constexpr int kLoopLength = 30;
        // Does nothing when the stage is already reached. A booster's level may still be open from
        // UseBooster, and winning it counts as the first win here.
        while (StageData::DisplayStage() < stage) {
            const int current = StageData::DisplayStage();
            SCOPED_TRACE(fmt::format("stage {}", current));
            DismissPopups();
            // The special level comes before the ordinary one of the same stage. It must not move
            // the stage counter, because the check below allows one step for both together.
            if (PlayerDataManager::GetLevelSpecial() == current) PlaySpecialLevel();
            EXPECT_EQ(Manager().CurrentLevel(), current <= kStages ? current : current - kLoopLength);
            WinAndGoHome();
            // This throws where the other checks only record a failure: with the counter stuck,
            // the loop would play the same stage without end.
            if (StageData::DisplayStage() != current + 1) throw DriverError("the win did not count");
        }
    }

    // PlayUpTo stops right after the last win, when popups may still cover the lobby, so they are
    // cleared before a feature button is tapped.
    void ReachLobbyOf(int stage) {
        PlayUpTo(stage);
        DismissPopups();
    }

    // Ends in a clear lobby, where PlayUpTo goes on to the ordinary level of the stage.
    void PlaySpecialLevel() {
        Use({"btnHide", "PopupShowLevelSpecial/btnPlay"});
        WaitForPlay();
        EXPECT_EQ(Manager().GameMode(), GameMode::Special);
        WinAndGoHome();
        DismissPopups();
    }

    void Greet() {
        Start();
        DismissPopups();
    }

    /// Spends the one that came with its introduction, then takes the level from the top.
    void UseBooster(Booster booster) {
        // The level is left in play at the end. Each caller goes on with ReachLobbyOf, which wins
        // it and goes home.
        PressPlay();
        const int stock = SkillManager::GetSkillTurn(booster);
        Use({EnumName(booster) + "/btnBooster"});
        // This booster needs a target after its button. The last screw on the board's list will
        // do, since the level is replayed afterwards.
        if (booster == Booster::BreakOff_Brox)
            TakeScrew(DescribeBoard()["screws"].Items().back()["index"].Int());
        Wait(2);
        EXPECT_EQ(SkillManager::GetSkillTurn(booster), stock - 1);
        // With an added hole the solution still holds, so this level goes on as it stands. After
        // the other boosters the board has to be dealt again, and the replay asks for a yes first.
        if (booster == Booster::AddHole_Brox) return; // The others spoil the stored solution.
        Use({"ReplayButton"});
        ConfirmQuit();
        Wait(2);
    }

    /// The buttons must leave the player with more gold.
    void EarnGold(std::initializer_list<std::string_view> buttons) {
        // Read before the first tap and compared after the popups are gone, so gold paid out by a
        // closing reward popup counts too.
        const int gold = Profile::GetGold();
        Use(buttons);
        DismissPopups();
        EXPECT_GT(Profile::GetGold(), gold) << *buttons.begin();
    }

    // Serves the daily puzzle and the combo dash alike, which differ here in the screen that
    // announces the win. It expects the level to be loading already.
    void PlayChallenge(std::string_view winScreen) {
        WaitForPlay();
        DismissPopups();
        EXPECT_EQ(Solve(Game()), LevelResult::Win);
        WaitForScreen(winScreen);
        Use({"btnClaim"});
        WaitForLobby();
        DismissPopups();
    }

    void PlayTodaysPuzzle() {
        // Compared as a difference, because the second and the fourth day both play a puzzle on
        // the same save.
        const int done = DailyChallengeHelper::CountCompleteDay();
        Use({"btnTaskDailyChallenge", "btnPlayToday"});
        PlayChallenge("UIWinDailyChallenge");
        EXPECT_EQ(DailyChallengeHelper::CountCompleteDay(), done + 1);
        // The claim leads back to the challenge tab's side of the lobby, so the lobby tab is
        // tapped before the caller looks for the play button.
        Use({"btnTaskLobby"});
    }

    // A new player is put into a level straight after accepting, without a lobby, so this day
    // launches the game itself where the later ones begin with Greet.
    void FirstDay() {
        Game().Launch();
        Use({"Accept"});
        WaitForPlay();
        PlayUpTo(5);
        Use({"BtnJoin"});
        DismissPopups();
        UseBooster(Booster::AddHole_Brox);
        ReachLobbyOf(7);
        Use({"btnRace"}); // It is the only feature button so far.
        EXPECT_TRUE(Sees("BtnPlay"));
        ReachLobbyOf(10);

        EarnGold({"dailyRewardBtn", "freeElements/actionBtn"});
        UseBooster(Booster::BreakOff_Brox);
        ReachLobbyOf(11);
        Use({"btnLuckySpin", "btnVideoSpin", "PopupRewardEndGame/btnClaim", "LuckeyWheel/btnBack"});
        EXPECT_EQ(PlayerDataManager::GetNumberWatchVideoSpin(), 1);
        EarnGold({"btnTaskShopIAP", "FreeVideoDaily/btnReward", "PopupOpenChest/btnClaim", "btnTaskLobby"});

        // The typed text is added to the name the player already has, so the check after saving
        // looks at the ending alone.
        Use({"ProfileLobby", "btnFlag", "Albania", "PopupFlagSelection/btnClose", "UiProfile/btnEditName"});
        Game().Type(" TOO");
        Use({"btnSave", "btnSetting", "btnClose"});
        EXPECT_THAT(ProfileHelper::GetPlayerName(), testing::EndsWith("TOO"));

        Do("skip 3600"); // A long break, in which the race ends.
        Use({"btnTaskRanking", "btnTabWeekly", "btnTabCountry", "btnTaskLobby"});
        Use({Sees("BtnClaim") ? "BtnClaim" : "BtnEnd"}); // The rivals run by chance.
        DismissPopups();
        EXPECT_FALSE(LevelRace::CheckParticipateInRace());
    }

    void SecondDay() {
        Greet();
        PlayTodaysPuzzle();
        ReachLobbyOf(15);
        EXPECT_GT(WeeklyQuestManager::Instance()->CurrentQuestIndex(), 0);
        Use({"detailBtn", "guidBtn"});
        DismissPopups();
        UseBooster(Booster::AddBlock_Brox);
        ReachLobbyOf(19);

        // The revived level is still stage 19's. ReachLobbyOf(20) finishes it, which shows that a
        // win after a revive counts for the stage.
        PressPlay();
        LoseByTimeOut();
        Use({"btnReviveReward"});
        ReachLobbyOf(20);
    }

    void ThirdDay() {
        Greet();
        // The index must rise by one with each win, so a win that counts twice or not at all fails
        // at its own step.
        for (int step = 1; step <= LiveopsChallengeHelper::kStepsPerDay; ++step) {
            Use({"btnChallenge/m_button", "PopupComboDash/btnPlay"});
            PlayChallenge("UIWinChallenge");
            EXPECT_EQ(LiveopsChallengeHelper::GetChallengeProgressIndex(), step);
        }
        Use({"btnTaskShopSkin", "btnTabBackgrounds", "BG1/btnCoin", "btnTabPanels", "btnTaskLobby"});
        EXPECT_EQ(PlayerDataManager::GetIdEquip(TypeEquipment::BG), 1);
        ReachLobbyOf(28);
        Use({"btnPiggyBank", "btnBreakPIG1/btnBuy", "Confirm", "btnTapPiggyBank",
             "UiBreakPiggyBank/btnClaim"});
        EXPECT_EQ(PiggyDataController::GetPigLevel(), 2);
    }

    void FourthDay() {
        Greet();
        PlayTodaysPuzzle();
        ReachLobbyOf(34);
        EXPECT_GT(BattlePassHelper::GetCurrentMilestone(), 0);
        // The status is kept as text and checked for a change after the claim, whatever form it
        // has.
        const std::string claims = BattlePassHelper::GetBattlePassClaimStatus();
        Use({"btnBattlePass", "popupBuyPremium/btnBack", "btnInfo", "popupInfo/btnClose",
             "freeReward/btnClaim"});
        DismissPopups();
        EXPECT_NE(BattlePassHelper::GetBattlePassClaimStatus(), claims);
        ReachLobbyOf(42);
    }

    void FifthDay() {
        Greet();
        EarnGold({"btnStarterPack", "btnBuy", "Confirm"});
        ReachLobbyOf(45); // The streak runs two days in four, and this is one of them.
        Use({"winStreakBtn/actionBtn"});
        EXPECT_GT(WinStreakHelper::GetMaxStreakClaimed(), 0);
        // Wins stages 51 and 52, which PlayUpTo expects to be levels 21 and 22, and so goes beyond
        // the fifty into the loop.
        ReachLobbyOf(53);
        EXPECT_EQ(PlayerDataManager::GetLevelSpecial(), -1) << "every special level was played";
    }
};

TEST_F(Campaign, IsWonFromAnEmptySaveIntoTheLoopUsingEveryFeatureOnTheWay) {
    Day([this] { FirstDay(); });
    Day([this] { SecondDay(); });
    Day([this] { ThirdDay(); });
    Day([this] { FourthDay(); });
    Day([this] { FifthDay(); });
}

} // namespace
} // namespace game
