#include <gtest/gtest.h>

#include "core/player/player_data_manager.h"
#include "economy/lucky_wheel/data_lucky_wheel.h"
#include "economy/lucky_wheel/lucky_wheel.h"
#include "modes/character/round/character_round.h"
#include "puzzle/progress/timer.h"
#include "support/journey.h"

namespace game {
namespace {

constexpr int kGoldSlot = 0;
constexpr int kScrewSkinSlot = 2;

/// A spin is started, the page left before the wheel stops, and a level or an arena round entered at once.
class WheelSpinJourneyTest : public JourneyTest {
protected:
    static const DataRewardLuckyWheel& Prize(int slot) {
        return PlayerDataManager::DataLuckyWheel().ListDataRewrds[slot];
    }

    void SpinAndLeave(int slot) {
        Profile::AddGold(LuckyWheel::COIN_WHEEL - Profile::GetGold(), "test");
        Tap("btnLuckySpin");
        uint64_t seed = 0;
        while (PlayerDataManager::DataLuckyWheel().GetIdLuckyWheelRatio(Random(seed).Value()) != slot) ++seed;
        Random::Shared().Seed(seed);
        Tap("btnFreeSpin");
        Tap("LuckeyWheel/btnBack");
        ASSERT_EQ(Profile::GetGold(), 0);
    }

    /// Paid when the wheel stopped, with no popup over the round.
    static void ExpectPaidUnseen(int slot) {
        EXPECT_FALSE(IsScreenShown("PopupRewardEndGame"));
        EXPECT_NE(State(), GameState::LOBBY);
        if (slot == kScrewSkinSlot) {
            EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::BOLT, Prize(slot).IdType));
            EXPECT_EQ(Profile::GetGold(), 0);
        } else {
            EXPECT_EQ(Profile::GetGold(), Prize(slot).Amount);
        }
    }

    /// The popup comes once back in the lobby, and nothing more is paid.
    void ExpectThePopupOnceInTheLobby(int slot) {
        const int gold = Profile::GetGold();
        WaitForLobby();
        WaitForScreen("PopupRewardEndGame");
        // A skin won in the round is shown as new, not as the gold of one already owned.
        if (slot == kScrewSkinSlot) {
            EXPECT_FALSE(Sees("PopupRewardEndGame/txtCoinReplace"));
        }
        Tap("PopupRewardEndGame/btnClaim");
        WaitForScreenGone("PopupRewardEndGame");
        Wait(LuckyWheel::TIME_ROTATE);
        EXPECT_FALSE(IsScreenShown("PopupRewardEndGame"));
        EXPECT_EQ(Profile::GetGold(), gold);
    }
};

TEST_F(WheelSpinJourneyTest, ThePopupOfATurnEndedInAPuzzleLevelWaitsForTheLobby) {
    StartInLobby(31);
    for (const int slot : {kGoldSlot, kScrewSkinSlot}) {
        SCOPED_TRACE(slot);
        SpinAndLeave(slot);
        PressPlay();
        ASSERT_NE(puzzle::Timer::Instance(), nullptr);
        const float timeLeft = puzzle::Timer::Instance()->TimeLeft();
        Wait(LuckyWheel::TIME_ROTATE + 1);
        ExpectPaidUnseen(slot);
        EXPECT_LT(puzzle::Timer::Instance()->TimeLeft(), timeLeft) << "nothing holds the level's clock";
        GoHome();
        ExpectThePopupOnceInTheLobby(slot);
    }
}

TEST_F(WheelSpinJourneyTest, ThePopupOfATurnEndedInAnArenaRoundWaitsForTheLobby) {
    StartInLobby(31);
    SpinAndLeave(kGoldSlot);
    Tap("btnArena");
    // The turn ends while the role card shows, or just after.
    WaitUntil([] { return CharacterRound::Instance() && State() == GameState::SHOW_ROLE && !IsLoading(); });
    Wait(LuckyWheel::TIME_ROTATE);
    ExpectPaidUnseen(kGoldSlot);
    Tap("PauseButton");
    Tap("UIPauseIngame/btnHome");
    ExpectThePopupOnceInTheLobby(kGoldSlot);
}

} // namespace
} // namespace game
