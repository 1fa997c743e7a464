#include <gtest/gtest.h>

#include "core/player/player_data_manager.h"
#include "economy/lucky_wheel/data_lucky_wheel.h"
#include "economy/lucky_wheel/lucky_wheel.h"
#include "modes/character/round/character_round.h"
#include "platform/storage/preferences.h"
#include "puzzle/progress/timer.h"
#include "support/journey.h"

namespace game {
namespace {

/// A spin is started, the page left before the wheel stops, and a level or an arena round entered at once.
class WheelSpinJourneyTest : public JourneyTest {
protected:
    static constexpr int kGoldSlot = 0;

    void SpinAndLeave() {
        Preferences::SetInt("GOLD", LuckyWheel::COIN_WHEEL);
        Tap("btnLuckySpin");
        uint64_t seed = 0;
        while (PlayerDataManager::DataLuckyWheel().GetIdLuckyWheelRatio(Random(seed).Value()) != kGoldSlot)
            ++seed;
        Random::Shared().Seed(seed);
        Tap("btnFreeSpin");
        Tap("LuckeyWheel/btnBack");
        ASSERT_EQ(Profile::GetGold(), 0);
    }

    static int Prize() { return PlayerDataManager::DataLuckyWheel().ListDataRewrds[kGoldSlot].Amount; }

    /// The popup comes once back in the lobby, and the prize is paid once.
    void ExpectThePrizeOnceInTheLobby() {
        WaitForLobby();
        WaitForScreen("PopupRewardEndGame");
        EXPECT_EQ(Profile::GetGold(), Prize());
        Tap("PopupRewardEndGame/btnClaim");
        WaitForScreenGone("PopupRewardEndGame");
        Wait(LuckyWheel::TIME_ROTATE);
        EXPECT_FALSE(IsScreenShown("PopupRewardEndGame"));
        EXPECT_EQ(Profile::GetGold(), Prize());
    }
};

TEST_F(WheelSpinJourneyTest, ThePrizeOfATurnEndedInAPuzzleLevelWaitsForTheLobby) {
    StartInLobby(31);
    SpinAndLeave();
    PressPlay();
    ASSERT_NE(puzzle::Timer::Instance(), nullptr);
    const float timeLeft = puzzle::Timer::Instance()->TimeLeft();
    Wait(LuckyWheel::TIME_ROTATE + 1);
    EXPECT_FALSE(IsScreenShown("PopupRewardEndGame"));
    EXPECT_EQ(State(), GameState::IN_GAME);
    EXPECT_LT(puzzle::Timer::Instance()->TimeLeft(), timeLeft) << "nothing holds the level's clock";
    GoHome();
    ExpectThePrizeOnceInTheLobby();
}

TEST_F(WheelSpinJourneyTest, ThePrizeOfATurnEndedInAnArenaRoundWaitsForTheLobby) {
    StartInLobby(31);
    SpinAndLeave();
    Tap("btnArena");
    // The turn ends while the role card shows, or just after.
    WaitUntil([] { return CharacterRound::Instance() && State() == GameState::SHOW_ROLE && !IsLoading(); });
    Wait(LuckyWheel::TIME_ROTATE);
    EXPECT_FALSE(IsScreenShown("PopupRewardEndGame"));
    EXPECT_NE(State(), GameState::LOBBY);
    Tap("PauseButton");
    Tap("UIPauseIngame/btnHome");
    ExpectThePrizeOnceInTheLobby();
}

} // namespace
} // namespace game
