/*
 * Checks the level clock from start to loss: how long it runs, what stops or lengthens it, what a
 * revive gives and what the statistics record. An ordinary level has 60 seconds, and Play already
 * uses about 0.6 of them, which the waits allow for. The tests read the time through TimeLeft and
 * the outcome through State and Statistic.
 */
#include "puzzle/progress/timer.h"

#include "core/events/event_broker.h"
#include "core/rewards/reward_types.h"
#include "core/statistics/statistic.h"
#include "economy/profile/profile_helper.h"
#include "puzzle/level_fixture.h"

namespace game {
namespace {

using TimerTest = LevelTest;

TEST_F(TimerTest, TimeRunsOutAndAReviveLeavesAMinute) {
    Play();
    EXPECT_EQ(TextOf("timeTxt"), "00:59");
    // A different reason is stored first, so TIMEOUT can only come from this loss.
    Statistic::SetField(Statistic::EndGame, static_cast<int>(ReasonLose::BOMB)); // of an earlier attempt
    TakeEvents("sound");

    // With the 0.6 of Play this makes 59.9 seconds, just short of the end; the next 0.2 go past
    // it.
    Wait(59.3);
    ASSERT_EQ(State(), GameState::IN_GAME);
    Wait(0.2);
    ASSERT_EQ(State(), GameState::END_GAME);
    EXPECT_EQ(Statistic::GetField(Statistic::EndGame), static_cast<int>(ReasonLose::TIMEOUT));

    ReviveByVideo();
    EXPECT_NEAR(TimeLeft(), 60, 0.02);
    Wait(10);
    EXPECT_EQ(State(), GameState::IN_GAME);

    // The retry ends the lost attempt a second time.
    Report(LevelResult::Lose);
    Manager().ReplayLevel();
    // 60 seconds before the revive and 10 after it, counted once although the attempt ended twice.
    EXPECT_EQ(Statistic::GetField(Statistic::Time), 70);
}

// A retry starts under the loading cover, which the clock waits for, and a pause stops both.
TEST_F(TimerTest, TimePlayedIsTheClocksTimeInPlay) {
    Play();
    Report(LevelResult::Lose);
    Manager().ReplayLevel();
    WaitUntil([] { return State() == GameState::IN_GAME; });
    Wait(10);
    Tap("PauseButton");
    Wait(5);
    Tap("btnClose");
    WaitUntil([] { return State() == GameState::END_GAME; }, 70);

    // About 60 seconds, since the clock ran out: neither the 5 seconds of pause nor the loading
    // before the retry is included.
    EXPECT_NEAR(TakeParams()["level_lose"]["time_play"].Double(), 60 - TimeLeft(), 0.02);
}

TEST_F(TimerTest, AReviveDuringTheLastFlyOutWins) {
    Do("remote config_level_time_easy 600");
    Play();
    const size_t last = Board().solution.size() - 1;
    for (size_t step = 0; step < last; ++step) {
        TapSolution(step);
        Wait(3);
    }
    // Leaves one second, so that time runs out while the last screw is still flying out.
    Wait(TimeLeft() - 1);
    TapSolution(last);
    Wait(4);
    ASSERT_EQ(LevelManager::Instance()->Result(), LevelResult::Lose);

    Manager().Revive();
    Wait(0.5);
    EXPECT_EQ(State(), GameState::MID_GAME);
}

TEST_F(TimerTest, BonusesLengthenTheLevelAndAPauseStopsIt) {
    StartInLobby(kPlainLevel);
    EventBroker& broker = *EventBroker::Instance();
    broker.EmitRewardIAP(TypeGift::TIME_BONUS);
    // Gold has no effect on the time. The two time bonuses multiply: 60 x 1.3 x 1.3 = 101.4.
    broker.EmitRewardIAP(TypeGift::GOLD);
    broker.EmitRewardIAP(TypeGift::TIME_BONUS);
    Wait(2);
    ASSERT_NEAR(TimeLeft(), 60 * 1.69, 0.01);

    Manager().StartCurrentLevel();
    Statistic::SetField(Statistic::time_bonus_second, 10, Statistic::Mode::InScene);
    broker.EmitSetTimeBonusEvent();
    Wait(0.6);
    EXPECT_NEAR(TimeLeft(), 60 * 1.69 + 10.6, 0.2);

    const double before = TimeLeft();
    Tap("PauseButton");
    Wait(5);
    EXPECT_NEAR(TimeLeft(), before, 0.2);
}

TEST_F(TimerTest, ALevelLoadedAfterADailyChallengeHasItsTime) {
    StartInLobby(kPlainLevel);
    Manager().SetGameMode(GameMode::Daily);
    Manager().LoadStage(false);
    WaitForLevel();
    Manager().StartCurrentLevel();
    Wait(1);
    EXPECT_NEAR(TimeLeft(), 59, 0.1);
}

TEST_F(TimerTest, TheLastLevelOfAStageLosesAStarAtEachThird) {
    Play();
    Report(LevelResult::Win);
    WaitUntil([] { return State() == GameState::IN_GAME; });
    EXPECT_NEAR(TimeLeft(), 180, 0.1);

    // Seconds left after each wait: 180 - 59 = 121 with 3 stars, 119 with 2, 61 with 2 and 59 with
    // 1. The stars drop as the clock passes 120 and 60.
    for (const auto& [seconds, stars] : {std::pair{59, 3}, {2, 2}, {58, 2}, {2, 1}}) {
        Wait(seconds);
        EXPECT_EQ(Statistic::GetField(Statistic::StarInStage), stars) << TimeLeft();
    }
    Report(LevelResult::Win);
    EXPECT_EQ(ProfileHelper::GetLevelScore(kPlainLevel), 1);
}

} // namespace
} // namespace game
