/*
 * Checks the wheel's draw table and texts alone, then plays turns through the running game. The
 * price is taken when a turn starts and the prize is paid when it ends, so several tests leave the
 * page, start a level or end the run in between and then check that the gold arrived once. RigDraw
 * comes right before the spin to make the outcome known, and InSeparateRun carries saved values
 * from one run of the game into the next.
 */
#include "economy/lucky_wheel/lucky_wheel.h"

#include "core/player/player_data_manager.h"
#include "economy/lucky_wheel/data_lucky_wheel.h"
#include "economy/lucky_wheel/wheel_views.h"
#include "puzzle/boosters/skill_manager.h"
#include "screens/router/ui_controller.h"
#include "support/journey.h"

namespace game {
namespace {

// A chance of 1.0 gives slot 0, not the last one. In the texts a zero part is dropped: 120 minutes
// read +2h, 150 read +2h30m.
TEST(LuckyWheelData, DrawsAndTexts) {
    for (const auto& [chance, slot] : {std::pair{0.0f, 0}, {0.1f, 1}, {0.33f, 2}, {0.95f, 7}, {1.0f, 0}})
        EXPECT_EQ(DataLuckyWheel().GetIdLuckyWheelRatio(chance), slot) << chance;
    for (const auto& [minutes, text] : {std::pair{45.0f, "+45m"}, {120.0f, "+2h"}, {150.0f, "+2h30m"}})
        EXPECT_EQ(RewardLuckyWheel::TextTime(minutes), text);
}

class LuckyWheelTest : public JourneyTest {
protected:
    /// The slot whose picture is nearest the pointer.
    static int SlotUnderPointer() {
        // The pictures turn with the wheel while the cursor stands outside it, so the distance
        // tells where the wheel really stopped, apart from which prize was paid.
        const Object& frame = *Screens().LuckeyWheel->object.Find("body/frame");
        const auto distance = [&](int slot) {
            return glm::distance(frame.Find(fmt::format("wheel/slot{}/iconReward", slot))->Position(),
                                 frame.Find("cursor")->Position());
        };
        return std::ranges::min({0, 1, 2, 3, 4, 5, 6, 7}, {}, distance);
    }

    /// Makes the next random number pick this slot.
    static void RigDraw(int slot) {
        // Tries seeds from 0 up until a fresh generator's first value lands on the slot, then
        // gives the shared one that seed. Another draw from the shared generator before the spin
        // would use up that value. A slot that no chance reaches would loop forever.
        uint64_t seed = 0;
        while (PlayerDataManager::DataLuckyWheel().GetIdLuckyWheelRatio(Random(seed).Value()) != slot) ++seed;
        Random::Shared().Seed(seed);
    }

    /// How much the player has of a prize.
    static int Held(const DataRewardLuckyWheel& prize) {
        switch (prize.Type) {
            case TypeGift::TOKEN:
                return Profile::GetToken();
            case TypeGift::TIME_IMMORTAL:
                // Minutes left, with a time already past counted as 0. Rounding absorbs the
                // seconds that go by between the payment and the reading.
                return RoundToInt(
                    std::max((PlayerDataManager::GetEndTimeImortal() - Clock::Now()).TotalMinutes(), 0.0));
            case TypeGift::BOLT:
                return PlayerDataManager::GetUnlockSkin(TypeEquipment::BOLT, prize.IdType);
            case TypeGift::BREAK_OFF_BROX:
                return SkillManager::GetSkillTurn(Booster::BreakOff_Brox);
            case TypeGift::ADD_HOLE_BROX:
                return SkillManager::GetSkillTurn(Booster::AddHole_Brox);
            case TypeGift::ADD_BLOCK_BROX:
                return SkillManager::GetSkillTurn(Booster::AddBlock_Brox);
            default:
                return Profile::GetGold();
        }
    }
};

TEST_F(LuckyWheelTest, TheLobbyOffersItFromTheTenthLevel) {
    StartInLobby(9);
    EXPECT_FALSE(Sees("btnLuckySpin"));
    WinAndGoHome();
    ClearPopupsUntil();
    EXPECT_TRUE(Sees("btnLuckySpin"));
}

TEST_F(LuckyWheelTest, ThePointerRestsOnTheSlotThatPays) {
    Preferences::SetInt("GOLD", 100000);
    StartInLobby(12);
    Tap("btnLuckySpin");
    const DataLuckyWheel& data = PlayerDataManager::DataLuckyWheel();
    for (int slot = 0; slot < DataLuckyWheel::kSlots; ++slot) {
        RigDraw(slot);
        Screens().LuckeyWheel->StartRotateWheel(true);

        const DataRewardLuckyWheel& prize = data.ListDataRewrds[slot];
        // Read after the turn has started, so the difference below holds only what arrives by the
        // time the popup is up.
        const int before = Held(prize);
        WaitForScreen("PopupRewardEndGame");
        EXPECT_EQ(SlotUnderPointer(), slot);
        EXPECT_EQ(Held(prize) - before, prize.Type == TypeGift::BOLT ? 1 : prize.Amount) << slot;
        Tap("PopupRewardEndGame/btnClaim");
        WaitForScreenGone("PopupRewardEndGame");
    }
}

TEST_F(LuckyWheelTest, APageClosedInMidTurnStillPaysWhenTheTurnEnds) {
    constexpr int kGoldSlot = 0;
    StartInLobby(12);
    // Adding the difference leaves exactly the price of one turn, so 0 after the tap shows that it
    // was paid.
    Profile::AddGold(LuckyWheel::COIN_WHEEL - Profile::GetGold(), "test");
    Tap("btnLuckySpin");
    RigDraw(kGoldSlot);
    Tap("btnFreeSpin");
    Tap("LuckeyWheel/btnBack");
    EXPECT_EQ(Profile::GetGold(), 0);
    WaitForScreen("PopupRewardEndGame");
    EXPECT_TRUE(IsScreenShown("UiMainLobby"));
    EXPECT_EQ(Profile::GetGold(), PlayerDataManager::DataLuckyWheel().ListDataRewrds[kGoldSlot].Amount);
}

TEST_F(LuckyWheelTest, ATurnThatEndsInALevelStartedMeanwhilePaysThenAndShowsItBackInTheLobby) {
    constexpr int kGoldSlot = 0;
    StartInLobby(12);
    Profile::AddGold(LuckyWheel::COIN_WHEEL - Profile::GetGold(), "test");
    Tap("btnLuckySpin");
    RigDraw(kGoldSlot);
    Tap("btnFreeSpin");
    Tap("LuckeyWheel/btnBack");
    PressPlay();
    Wait(LuckyWheel::TIME_ROTATE + 1);
    // The prize is paid on time even in a level; only the popup waits for the lobby, and showing
    // it there must not pay again.
    EXPECT_FALSE(IsScreenShown("PopupRewardEndGame"));
    EXPECT_EQ(Profile::GetGold(), PlayerDataManager::DataLuckyWheel().ListDataRewrds[kGoldSlot].Amount);

    GoHome();
    WaitForScreen("PopupRewardEndGame");
    EXPECT_EQ(Profile::GetGold(), PlayerDataManager::DataLuckyWheel().ListDataRewrds[kGoldSlot].Amount);
}

TEST_F(LuckyWheelTest, SkinSlotsUnlockOnceAndThenPayGold) {
    StartInLobby(12);
    using enum TypeEquipment;
    for (const auto& [gift, kind] : {std::pair{4, BG}, {5, BOLT}, {6, PANEL}}) {
        const DataRewardLuckyWheel prize{.Type = TypeGift(gift), .IdType = 2, .NumberCoinReplace = 70};
        // Taken before both grants: a rise of just 70 means that the first gave the skin and no
        // gold.
        const int gold = Profile::GetGold();
        LuckyWheel::GrantReward(prize);
        EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(kind, 2));
        LuckyWheel::GrantReward(prize);
        EXPECT_EQ(Profile::GetGold(), gold + 70);
    }
}

TEST_F(LuckyWheelTest, ATurnThatIsCutShortPaysOnceInTheNextRun) {
    constexpr int kGoldSlot = 0;
    const int prize = PlayerDataManager::DataLuckyWheel().ListDataRewrds[kGoldSlot].Amount;
    InSeparateRun([&] {
        StartInLobby(12);
        Profile::AddGold(LuckyWheel::COIN_WHEEL - Profile::GetGold(), "test");
        Tap("btnLuckySpin");
        RigDraw(kGoldSlot);
        Screens().LuckeyWheel->OnClickBtnFreeSpin();
        // One second is less than a turn needs, so the run ends with the price paid and the prize
        // still owed.
        Wait(1);
        EXPECT_EQ(Profile::GetGold(), 0);
    });
    InSeparateRun([&] {
        Start();
        WaitForScreen("PopupRewardEndGame");
        EXPECT_EQ(Profile::GetGold(), prize);
    });
    // A third run would pay again if the prize were still marked as owed.
    Start();
    ClearPopupsUntil();
    EXPECT_EQ(Profile::GetGold(), prize);
}

TEST_F(LuckyWheelTest, SpinsCountAcrossARestartAndNoneStartsInMidTurn) {
    const RewardEndGame first = PlayerDataManager::DataLuckyWheel().ListDataReceiveFrees.front();
    InSeparateRun([&] {
        // Two short of the first gift: the spin for gold brings the count to one short, and the
        // video spin after the restart reaches it.
        PlayerDataManager::SetNumberWatchVideoSpin(first.NumberWin - 2);
        StartInLobby(12);
        Profile::AddGold(400 - Profile::GetGold(), "test");
        Tap("btnLuckySpin");
        Tap("btnFreeSpin");
        EXPECT_EQ(Profile::GetGold(), 200);
        Tap("LuckeyWheel/btnBack");
        Tap("btnLuckySpin");
        Wait(0.1);
        EXPECT_FALSE(FindItem("btnFreeSpin")->enabled);
        EXPECT_FALSE(FindItem("btnVideoSpin")->enabled);
        Wait(3);
        EXPECT_TRUE(FindItem("btnVideoSpin")->enabled);
        EXPECT_FALSE(PlayerDataManager::GetUnlockSkin(first.Type, first.Id));
    });

    Start();
    ClearPopupsUntil();
    // One gold less than the price of 200 seen above turns off the spin for gold but not the one
    // for a video.
    Profile::AddGold(199 - Profile::GetGold(), "test");
    Tap("btnLuckySpin");
    EXPECT_FALSE(FindItem("btnFreeSpin")->enabled);
    Tap("btnVideoSpin");
    WaitForScreen("PopupRewardEndGame");
    Tap("PopupRewardEndGame/btnClaim");
    EXPECT_EQ(TextOf("txtNumberWatchVideo"), std::to_string(first.NumberWin));
    EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(first.Type, first.Id));
    Tap("LuckeyWheel/btnBack");
    PressPlay();
}

} // namespace
} // namespace game
