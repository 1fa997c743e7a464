/*
 * Runs the level race from invitation to prize. LevelRace holds the saved progress of four
 * opponents and the time raced, UIRace shows them, and the level ends raised by the manager move
 * the opponents. The first tests feed LevelRace stored values directly, while RaceTest plays the
 * game, skipping the clock and swapping lobby tabs to bring the lobby back at the new time.
 */
#include "core/player/player_data_manager.h"
#include "economy/lives/lives_helper.h"
#include "economy/race/level_race.h"
#include "economy/race/ui_race.h"
#include "engine/ui/rect.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"
#include "support/journey.h"

namespace game {
namespace {

TEST(LevelRace, OpponentsLeapOnlyFromBehindAndWinTies) {
    Preferences::SetInt("DisplayStage", 13);
    Preferences::SetInt("StartRaceLevel", 10);
    using enum LevelResult;
    // The player stands at 13 - 10 = 3, and the last number is the new progress, not the step.
    // After a win, a chance of 0.09 moves an opponent at 2 by two, but one level with the player
    // by one. After a loss the step is one at most, and 0.4 is already too high for it.
    const std::tuple<float, LevelResult, float, float> steps[] = {
        {2, Win, 0.09f, 4}, {3, Win, 0.09f, 4},  {2, Win, 0.1f, 3}, {2, Win, 0.33f, 2},
        {2, Lose, 0.0f, 3}, {2, Lose, 0.39f, 3}, {2, Lose, 0.4f, 2}};
    for (const auto& [old, result, chance, next] : steps)
        EXPECT_EQ(LevelRace::ProgressIncrement(old, result, chance), next) << old << " " << chance;

    LevelRace::SetOpponentOldProgress(3, 0, 5, 2);
    // 5 is ahead and the equal 3 counts as ahead too, which leaves the player third.
    EXPECT_EQ(LevelRace::GetPlayerRank(), 3);
}

TEST(LevelRace, AnEarlyReadAndUnreadableValuesDoNoHarm) {
    Clock::SetManual({2026, 3, 10});
    Preferences::SetString("OpponentProgress", "{oops");
    Preferences::SetString("FinishRaceTime", "soon");
    // Unreadable progress puts the player last, and an unreadable finish time reads as one day
    // before now, so as already past.
    EXPECT_EQ(LevelRace::GetPlayerRank(), 5);
    EXPECT_EQ(LevelRace::GetElapseTime(), 0);
    EXPECT_EQ(LevelRace::GetTimeFinishRace(), DateTime(2026, 3, 9));
}

class RaceTest : public JourneyTest {
protected:
    /// How far along its lane each racer's kart stands on the race panel, from the first place.
    static std::vector<float> KartsOnThePanel() {
        std::vector<float> karts;
        for (int place = 1; place <= LevelRace::OPPONENT_COUNT + 1; ++place) {
            const Object& kart = *Screens().UIRace->object.Find(
                fmt::format("board/panelRace/lanes/lane{}/mascotTransform", place));
            karts.push_back(kart.Get<engine::Rect>()->AnchoredPosition().x);
        }
        return karts;
    }

    static float OpponentsTotal() {
        const LevelRaceOpponentData data = LevelRace::GetOpponentOldProgress();
        return data.opp1 + data.opp2 + data.opp3 + data.opp4;
    }
};

TEST_F(RaceTest, IsJoinedRunAcrossARestartAndPaidOnce) {
    InSeparateRun([&] {
        StartAt(7);
        ClearPopupsUntil("UIRace");
        Tap("BtnJoin");
        EXPECT_EQ(TextOf("btnRace/txtTime"), "1h 0m 0s");
        EXPECT_EQ(TextOf("lane5/txtPlayer"), "YOU");
        Do("skip 1200");
        Tap("BtnPlay");
        WaitForPlay();
        WinAndGoHome();
        EXPECT_FALSE(IsScreenShown("UIRace"));
    });

    options.now = options.now.AddHours(3);
    Start();
    ClearPopupsUntil();
    // Hours turned into minutes: the 20 skipped and about one of play. The three hours between the
    // runs are not counted.
    EXPECT_NEAR(LevelRace::GetCumulativeTimePass() * 60, 21, 2);
    LevelRace::SetOpponentOldProgress(0, 4, 0, 0);
    // 0.998 of an hour leaves about 7 seconds, so the end comes while the race screen is open. The
    // player's one level beats the three opponents at 0 and loses to the 4, hence second place.
    LevelRace::SetElapseTime(0.998f);
    Tap("btnRace");
    WaitUntil([&] { return Sees("BtnClaim"); });
    EXPECT_EQ(TextOf("lane2/txtPlayer"), "YOU");
    const int gold = Profile::GetGold();
    TapRepeatedly("BtnClaim");
    // However often the button is tapped, the 600 is paid once; a later claim returns 0.
    EXPECT_EQ(LevelRace::Claim(), 0);
    DismissPopups();
    EXPECT_EQ(Profile::GetGold(), gold + 600);
    EXPECT_TRUE(TextOf("txtTimeWaits").starts_with("5h 59m"));

    Do("skip 21600");
    Tap("btnTaskRanking");
    Tap("btnTaskLobby");
    Tap("btnRace");
    Tap("BtnJoin");
    EXPECT_EQ(TextOf("txtTimeLeft"), "01h 00m 00s");
}

TEST_F(RaceTest, OpponentsMoveOnlyForNewCampaignLevelsAndTheLastPlaceGetsNothing) {
    PlayerDataManager::SetFirstRace(false);
    StartInLobby(7);
    const auto loseOften = [] {
        for (int i = 0; i < 20; ++i) Manager().OnLevelEnd.Raise(LevelResult::Lose);
        return OpponentsTotal();
    };
    EXPECT_EQ(loseOften(), 0);
    LevelRace::Join();
    Manager().SetGameMode(GameMode::Daily);
    EXPECT_EQ(loseOften(), 0);
    Manager().SetGameMode(GameMode::Campain);
    Manager().SetIsReplay(true);
    EXPECT_EQ(loseOften(), 0);
    Manager().SetIsReplay(false);
    // Twenty losses give four opponents 80 tries at about 0.4, some 32 steps, so a random draw
    // stays well above 10.
    EXPECT_GT(loseOften(), 10);

    Do("skip 3601");
    const int gold = Profile::GetGold();
    Tap("btnTaskRanking");
    Tap("btnTaskLobby");
    // Empties the list of events, so that the check below sees only what comes after it.
    TakeEvents("analytics");
    Tap("BtnEnd");
    EXPECT_FALSE(LevelRace::CheckParticipateInRace());
    EXPECT_EQ(Profile::GetGold(), gold);
    EXPECT_THAT(TakeEvents("analytics"), testing::Not(testing::Contains("race_win")));
}

TEST_F(RaceTest, TheKartsLeaveTheStartDuringTheFirstSixMinutes) {
    PlayerDataManager::SetFirstRace(false);
    StartInLobby(7);
    std::vector<std::vector<float>> seen;
    // The skips add up to 0, 180 and 420 seconds after joining: the start, half of the six
    // minutes, and past their end.
    for (const int seconds : {0, 180, 240}) {
        Do(fmt::format("skip {}", seconds));
        Tap("btnRace");
        if (seconds == 0) Tap("BtnJoin");
        Wait(0.1);
        seen.push_back(KartsOnThePanel());
        Tap("BtnHome");
    }
    // Nobody has passed a level, so all stand together: at the start, halfway, then at the finish.
    for (const std::vector<float>& karts : seen) EXPECT_THAT(karts, testing::Each(karts.front()));
    EXPECT_LT(seen[0][0], seen[2][0]);
    EXPECT_NEAR(seen[1][0], (seen[0][0] + seen[2][0]) / 2, 1);
}

TEST_F(RaceTest, IsOfferedFromTheFifthLevelAndInvitesOnce) {
    StartInLobby(4);
    EXPECT_FALSE(Sees("btnRace"));
    WinAndGoHome();
    ClearPopupsUntil("UIRace");
    EXPECT_TRUE(Sees("BtnJoin"));
    Tap("BtnNoThanks");
    // Setting up the lobby again must not repeat an invitation that was declined.
    Screens().UiMainLobby->Init();
    Wait(1);
    EXPECT_FALSE(IsScreenShown("UIRace"));
    EXPECT_TRUE(Sees("btnRace"));
}

TEST_F(RaceTest, PlayWantsALifeAndTheLobbysCountdownEndsOnTheFinish) {
    PlayerDataManager::SetFirstRace(false);
    StartInLobby(7);
    Tap("btnRace");
    Tap("BtnJoin");
    LivesHelper::SetLives(0);
    Tap("BtnPlay");
    WaitForScreen("PopupOutOfLives");
    DismissPopups();
    ClearPopupsUntil();

    // A few seconds are left when the lobby comes back.
    LevelRace::SetTimeSaveProgress(Clock::Now());
    // 5 / 3600 of an hour is five seconds. The player has passed no level, and ties go to the
    // opponents, so the end shows BtnEnd and not BtnClaim.
    LevelRace::SetElapseTime(LevelRace::DURATION_HOUR - 5.0f / 3600);
    Tap("btnTaskRanking");
    Tap("btnTaskLobby");
    EXPECT_FALSE(IsScreenShown("UIRace"));
    WaitUntil([&] { return Sees("BtnEnd"); }, 10);
}

TEST_F(RaceTest, OneThatEndedDuringALevelOpensAfterTheLobbysPopups) {
    StartAt(15);
    ClearPopupsUntil("UIRace");
    Tap("BtnJoin");
    Tap("BtnHome");
    PressPlay();
    Do("skip 3700");
    WinAndGoHome();
    // The hard stage's bonus chest and the weekly quest's screws come with the win.
    WaitForScreen("ReciveWeeklyQuestPanel");
    EXPECT_FALSE(IsScreenShown("UIRace"));
    ClearPopupsUntil("UIRace");
    EXPECT_THAT(ShownScreenNames(), testing::ElementsAre("UiMainLobby", "UIRace"));
    // The opponents move by chance when a level ends, so the player's place, and with it the
    // button, is not fixed.
    EXPECT_TRUE(Sees("BtnClaim") || Sees("BtnEnd"));
}

TEST_F(RaceTest, DoesNotOpenItselfOverALevelThatStartsByItself) {
    StartInLobby(7);
    PressPlay();
    PlayerDataManager::SetFirstRace(true);
    Manager().ReplayLevel();
    Wait(1);
    WaitForPlay();
    EXPECT_FALSE(IsScreenShown("UIRace"));
    // The invitation is not used up either.
    EXPECT_TRUE(PlayerDataManager::IsFirstRace());
}

} // namespace
} // namespace game
