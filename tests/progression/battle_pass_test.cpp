#include <climits>

#include "platform/services/remote_config.h"
#include "progression/battle_pass/battle_pass_data.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/battle_pass/ui_battle_pass.h"
#include "progression/battle_pass/ui_item_milestone.h"
#include "progression/combo_dash/popup_combo_dash.h"
#include "progression/reward_fixture.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

using Pass = BattlePassHelper;
using Tracks = BattlePassData::Tracks;

// The tests begin on 10 March 2026, in this season.
const DateTime kSeasonStart(2026, 3, 5);
const DateTime kSeasonEnd(2026, 3, 19);

int GoldIn(const InfoPackage& pack) {
    int gold = 0;
    for (const DataElementGift& gift : pack.listRewardPack)
        gold += gift.type == TypeGift::GOLD ? gift.amount : 0;
    return gold;
}

int UnclaimedGold(Tracks tracks) {
    return GoldIn(BattlePassData::Get().GetAllClaimableReward(tracks));
}

/// A save that has seen the pass's introduction.
void Reach(int milestone) {
    Pass::SetFirstCheckShowBattlePass(true);
    Pass::SetShowInfoBattlePass(true);
    Pass::SetUnlockBattlePass(true);
    Preferences::SetInt("battle_pass_milestone", milestone);
}

TEST(BattlePassCalendar, SeasonsBeginEveryFortnightAtUtcMidnight) {
    const std::pair<DateTime, DateTime> cases[] = {{{2021, 5, 19, 23, 59, 59}, {2021, 5, 6}},
                                                   {{2021, 5, 20}, {2021, 5, 20}},
                                                   {{2026, 12, 20}, {2026, 12, 10}}};
    for (const auto& [now, start] : cases) {
        Clock::SetManual(now);
        EXPECT_EQ(Pass::GetTimeStartSeason(), start) << now.ToIso();
    }
}

using ShortSeason = RewardTest;

TEST_F(ShortSeason, EndsOnlyForAPlayerWithProgressAndPremiumLengthensIt) {
    Do("remote battle_pass_base_length 12");
    Start();
    Clock::SetManual(kSeasonStart.AddDays(13));
    Preferences::SetString("bp_current_season_start_time", "not a date");
    EXPECT_FALSE(Pass::CheckParticipateSeasonEnded());
    Pass::SetCurrentMilestoneProgress(1);
    EXPECT_TRUE(Pass::CheckParticipateSeasonEnded());
    Pass::SetUnlockPremiumPath(true);
    EXPECT_EQ(Pass::GetSeasonTimeLeft(), TimeSpan::FromDays(1));
    platform::RemoteConfig().Override("battle_pass_base_length", "14");
    EXPECT_EQ(Pass::GetSeasonTimeLeft(), TimeSpan::FromDays(1));
}

TEST(BattlePassState, SummariesFollowTheClaimDigitsAndPointsCarryOver) {
    const auto gold = [](int amount) { return InfoPackage{.listRewardPack = {{TypeGift::GOLD, amount}}}; };
    const BattlePassData data{
        {{0, gold(1), gold(2)}, {1, gold(4), gold(8)}, {1, gold(16), gold(32)}, {3, gold(64), gold(128)}}};
    Reach(2);
    Pass::SetBattlePassClaimStatus("31"); // Cut short, as a damaged save might be.
    EXPECT_EQ(GoldIn(data.GetAllClaimableFreeReward()), 16);
    EXPECT_EQ(GoldIn(data.GetAllClaimablePremiumReward()), 40);
    Pass::MarkClaimed(2, PassTrack::Premium);
    EXPECT_EQ(Pass::GetBattlePassClaimStatus(), "312" + std::string(47, '0'));

    Pass::SetCurrentMilestoneProgress(4);
    data.AddProgressPoint();
    data.AddProgressPoint(); // At the last milestone: nothing.
    EXPECT_EQ(Pass::GetCurrentMilestone(), 3);
    EXPECT_EQ(Pass::GetCurrentMilestoneProgress(), 2);
    EXPECT_EQ(Pass::GetOverallSeasonProgress(), 1);
}

TEST(BattlePassState, CountsAtTheTopOfTheirRangeTakeAWinWithoutOverflowing) {
    const InfoPackage none;
    const BattlePassData data{{{0, none, none}, {3, none, none}, {3, none, none}}};
    Reach(0);
    Pass::SetCurrentMilestoneProgress(INT_MAX);
    Preferences::SetInt("battle_pass_overall_progress", INT_MAX);
    data.AddProgressPoint();
    EXPECT_EQ(Pass::GetCurrentMilestone(), 1);
    EXPECT_EQ(Pass::GetOverallSeasonProgress(), INT_MAX);
}

class BattlePassTest : public RewardTest {
protected:
    void OpenPass() {
        Tap("btnBattlePass");
        if (!Pass::GetUnlockPremiumPath()) Tap("popupBuyPremium/btnBack");
    }
};

TEST_F(BattlePassTest, IsLockedUntilItsLevel) {
    StartInLobby(29);
    Tap("btnBattlePass");
    Wait(0.5);
    EXPECT_EQ(TextOf("txtNotice"), "Unlock Level 30");
    EXPECT_FALSE(IsScreenShown("UIBattlePass"));
}

TEST_F(BattlePassTest, ASeasonThatEndedBeforeThePassOpenedIsNotSettled) {
    InSeparateRun([this] { StartInLobby(29); }, Ending::Kill);

    options.now = kSeasonEnd.AddDays(1);
    StartInLobby(29);
    WinAndGoHome();
    EXPECT_TRUE(Pass::CheckParticipateStatus());
    EXPECT_FALSE(IsScreenShown("PopupBattlePassEndSeason"));
}

TEST_F(BattlePassTest, IntroducesItselfThenWinsOpenStepsThatPayOnce) {
    StartAt(30);
    ClearPopupsUntil("UIBattlePass");
    Tap("popupInfo/btnClose");
    EXPECT_EQ(TextOf("txtProgressCurrentMilestone"), "0/1");
    const int gold = Profile::GetGold();
    TapRepeatedly("milestone0/freeReward/btnClaim");
    Tap("PopupOpenChest/btnClaim");
    EXPECT_EQ(Profile::GetGold(), gold + GoldIn(BattlePassData::Get().Datas[0].FreeReward));
    EXPECT_FALSE(Sees("UIBattlePass/btnClaim"));
    Tap("UIBattlePass/btnBack");

    // The first win activates the pass, and the second is the first to count.
    for (int win = 0; win < 2; ++win) {
        ClearPopupsUntil();
        WinAndGoHome();
        EXPECT_EQ(Pass::GetCurrentMilestone(), win);
    }
    ClearPopupsUntil();
    OpenPass();
    Tap("milestone1/freeReward/btnClaim");
    EXPECT_EQ(Pass::GetBattlePassClaimStatus().substr(0, 3), "110");
}

TEST_F(BattlePassTest, BuyingPremiumOpensItsTrackAndEachBoxOpensAtOnceWithItsOwnGifts) {
    Reach(5);
    StartInLobby(31);
    OpenPass();
    EXPECT_FALSE(Sees("premiumReward/btnClaim"));
    Tap("milestone6/btnUnlock");
    Tap("btnIAP/btnBuy");
    Tap("Confirm");
    WaitForScreenGone("PopupBuyBattlePassPremium");
    EXPECT_EQ(TakeParams()["unlock_battlepass"]["type"].String(), "BATTLE_PASS_PREMIUM");
    Wait(1);
    if (IsScreenShown("PopupOpenChest")) Tap("PopupOpenChest/btnClaim");

    const ItemMilestoneData& boxes = BattlePassData::Get().Datas[5];
    for (const auto& [cell, box] :
         {std::pair("freeReward", boxes.FreeReward), std::pair("premiumReward", boxes.PremiumReward)}) {
        const int gold = Profile::GetGold();
        TapRepeatedly(fmt::format("milestone5/{}/btnClaim", cell));
        Wait(3);
        EXPECT_TRUE(Sees(fmt::format("+{}", GoldIn(box))));
        Tap("popupOpenChestBonusLevel/btnClaim");
        EXPECT_EQ(Profile::GetGold(), gold + GoldIn(box));
    }
    EXPECT_EQ(Pass::GetBattlePassClaimStatus()[5], '3');
}

TEST_F(BattlePassTest, AClaimedCellsTickCoversNoneOfItsPrizes) {
    Reach(30);
    Pass::SetUnlockPremiumPath(true);
    Pass::SetBattlePassClaimStatus(std::string(30, '3'));
    StartInLobby(31);
    OpenPass();
    Wait(1);
    int ticks = 0;
    for (const UIItemRewardMilestone* cell :
         Screens().UIBattlePass->object.GetAllInChildren<UIItemRewardMilestone>()) {
        const auto images = cell->object.GetAllInChildren<Image>();
        const auto tick =
            std::ranges::find_if(images, [](const Image* image) { return image->object.name == "tick"; });
        if (tick == images.end() || !(*tick)->object.IsActiveInTree()) continue;
        ++ticks;
        const Bounds2 mark = (*tick)->rect.CanvasBounds();
        for (const Label* label : cell->object.GetAllInChildren<Label>()) {
            if (label->Text().empty() || !label->object.IsActiveInTree()) continue;
            EXPECT_TRUE(mark.Intersection(label->rect.CanvasBounds()).IsEmpty()) << label->Text();
        }
    }
    EXPECT_EQ(ticks, 60);
}

TEST_F(BattlePassTest, TheBankPaysItsTokensOnceAndShowsThem) {
    Reach(30);
    Pass::SetUnlockPremiumPath(true);
    StartInLobby(31);
    OpenPass();
    Wait(1);
    Game().Drag({270, 800}, {270, 500});
    TapRepeatedly("UIItemBank/btnClaim");
    Wait(1);
    EXPECT_EQ(Profile::GetToken(), 30);
    EXPECT_EQ(TextOf("PopupRewardEndGame/txtCoinReplace"), "+30");
    EXPECT_FALSE(Sees("UIItemBank/btnClaim"));
}

using BattlePassSeason = ZonedRewardTest;
IN_ZONES_EAST_AND_WEST(BattlePassSeason);

TEST_P(BattlePassSeason, EndsAtUtcMidnightAndPaysWhatIsLeftOnceAcrossRestarts) {
    InSeparateRun(
        [this] {
            Reach(4);
            Pass::MarkClaimed(0, PassTrack::Free);
            StartInLobby(31);
            SkipTo(kSeasonEnd.AddSeconds(-5));
            EXPECT_FALSE(IsScreenShown("PopupBattlePassEndSeason"));
            WaitForScreen("PopupBattlePassEndSeason", 6);
            EXPECT_EQ(TextOf("btnBattlePass/txtTimeLeft"), "Ended");
        },
        Ending::Kill);

    options.now = kSeasonEnd.AddHours(1);
    InSeparateRun(
        [this] {
            Start();
            ClearPopupsUntil("PopupBattlePassEndSeason");
            const int expected = Profile::GetGold() + UnclaimedGold(Tracks::Free);
            TapRepeatedly("btnFreeClaim");
            EXPECT_EQ(Profile::GetGold(), expected);
            WaitForScreen("PopupOpenChest");
        },
        Ending::Kill);

    Start();
    EXPECT_FALSE(IsScreenShown("PopupBattlePassEndSeason"));
    EXPECT_EQ(Pass::GetCurrentMilestone(), 0);
    EXPECT_EQ(Pass::GetParticipatedSeasonStartTime(), kSeasonEnd);
    EXPECT_EQ(TextOf("btnBattlePass/txtTimeLeft"), "13d 22h");
}

TEST_F(BattlePassTest, TheLastOfferStepsAsideForALevelStartedInFrontOfItAndComesBackInTheLobby) {
    Reach(4);
    StartInLobby(31);
    SkipTo(kSeasonEnd.AddSeconds(-5));
    WaitForScreen("PopupBattlePassEndSeason", 6);
    const int unclaimed = UnclaimedGold(Tracks::Free);
    EXPECT_GT(unclaimed, 0);

    // The lobby's queue knows nothing of it, and its next popup starts a level.
    Screens().PopupComboDash->Show(true, true);
    Tap("PopupComboDash/btnPlay");
    WaitForPlay();
    EXPECT_EQ(Do("state")["screens"].Size(), 0);
    EXPECT_EQ(UnclaimedGold(Tracks::Free), unclaimed);

    Tap("PauseButton");
    Tap("UIPauseIngame/btnHome");
    WaitForLobby();
    WaitForScreen("PopupComboDash");
    EXPECT_TRUE(IsScreenShown("PopupBattlePassEndSeason"));
    Tap("PopupComboDash/btnClose");
    const int expected = Profile::GetGold() + unclaimed;
    TapRepeatedly("btnFreeClaim");
    EXPECT_EQ(Profile::GetGold(), expected);
}

TEST_F(BattlePassTest, TheLastOfferPaysBothTracksAndDoesNotCarryIntoTheNewSeason) {
    Reach(4);
    StartInLobby(31);
    OpenPass();
    const int expected = Profile::GetGold() + UnclaimedGold(Tracks::Both);
    SkipTo(kSeasonEnd.AddDays(20));
    TapRepeatedly("btnPremiumClaim/btnBuy");
    Tap("Confirm");
    WaitForScreenGone("PopupBattlePassEndSeason");

    // Shown over the pass, not after it.
    WaitForScreen("PopupOpenChest", 1);
    EXPECT_TRUE(IsScreenShown("UIBattlePass"));
    EXPECT_EQ(Profile::GetGold(), expected);
    EXPECT_FALSE(Pass::GetUnlockPremiumPath());
    EXPECT_EQ(TextOf("txtNextMilestone"), "1");
}

} // namespace
} // namespace game
