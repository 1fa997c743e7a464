/*
 * Plays through the shop: buying, cancelling, being killed in the middle of a purchase, and the
 * offers and timers around it. Tests boot the game first and then either tap through the shop and
 * its confirmation or click a hidden button with the store set to approve. Results are read from
 * the profile, the player data and the analytics events. The kill tests run in child processes
 * that share one data folder, so what is checked there has come from storage.
 */
#include <map>
#include <set>

#include "core/player/player_data_manager.h"
#include "core/wallet/profile.h"
#include "engine/ui/scroll_view.h"
#include "puzzle/boosters/skill_manager.h"
#include "screens/kit/buttons.h"
#include "screens/router/ui_controller.h"
#include "services/offers/no_ads_timer.h"
#include "services/shop/element_pack_iap.h"
#include "services/shop/iap_controller.h"
#include "services/shop/shop_iap.h"
#include "support/journey.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kGoldAtStart = 50;
// What one GOLD_BACKPACK pays, so a single purchase takes the player from 50 to 1050.
constexpr int kBackpackGold = 1000;

// Offers two ways to buy. ConfirmBackpack goes through the visible shop and stops right after the
// confirmation, before the grant, while Buy skips the screens and waits until the purchase is
// through.
class Shop : public JourneyTest {
protected:
    /// Low enough that, with the race already offered, no popup greets the player.
    void Boot() {
        Preferences::SetInt("DisplayStage", 6);
        PlayerDataManager::SetFirstRace(false);
        Game();
        // Gold is set only if none is stored. The kill tests boot several times on one folder, and
        // setting it each time would wipe out the grant that they look for.
        if (!Preferences::HasKey("GOLD")) Preferences::SetInt("GOLD", kGoldAtStart);
        Start();
    }

    // Positions run from 1 at the top of the list to 0 at its end. The short wait lets the list
    // settle before anything is looked up.
    void OpenAt(float position) {
        Screens().OpenShopIap();
        Screens().ShopIap->Scrollbar->SetValue(position);
        Wait(0.1);
    }

    void ConfirmBackpack() {
        Boot();
        OpenAt(ShopIAP::kGold);
        Tap("GOLD_BACKPACK/btnBuy");
        Tap("Confirm");
    }

    // Makes a button of its own for the pack, so a test can click it without opening the shop or
    // scrolling to it.
    static ElementPackIap& ButtonFor(IdPack pack) {
        return AddChild<ElementPackIap>(LayerRoot(ScreenLayer::Hud), "button", pack).Hidden();
    }

    void Buy(IdPack pack) {
        // From here on the store approves without asking, so no confirmation has to be tapped.
        Do("service store approve");
        ButtonFor(pack).OnClickBtnBuy();
        Wait(0.1);
    }

    void ExpectBackpackGrantedOnce() {
        Boot();
        // Leaves time for a pending purchase to be granted, and equally for a mistaken second
        // grant to show up.
        Wait(1);
        EXPECT_EQ(Profile::GetGold(), kGoldAtStart + kBackpackGold);
        EXPECT_TRUE(PlayerDataManager::GetBuyPack(IdPack::GOLD_BACKPACK));
        EXPECT_TRUE(PlayerDataManager::GetPlayerPurchaseIap());
    }
};

TEST_F(Shop, AKillBeforeTheGrantLosesNothing) {
    InSeparateRun(
        [this] {
            ConfirmBackpack();
            // No time is given after the confirmation, so the run dies with the purchase made and
            // the gold not yet paid.
            ASSERT_EQ(Profile::GetGold(), kGoldAtStart);
        },
        Ending::Kill);
    // This run must make up for the missing grant and is then killed too. The next one has to find
    // 1050 gold again, neither lost nor paid twice.
    InSeparateRun([this] { ExpectBackpackGrantedOnce(); }, Ending::Kill);
    ExpectBackpackGrantedOnce();
}

TEST_F(Shop, AKillAfterTheGrantGivesNothingTwice) {
    InSeparateRun(
        [this] {
            ConfirmBackpack();
            // One frame is enough for the grant, so the kill falls just after it.
            Game().RunFrames(1);
            ASSERT_EQ(Profile::GetGold(), kGoldAtStart + kBackpackGold);
        },
        Ending::Kill);
    ExpectBackpackGrantedOnce();
}

TEST_F(Shop, ACancelledPurchaseChangesNothingAndCanBeTriedAgain) {
    Boot();
    OpenAt(ShopIAP::kGold);
    EXPECT_EQ(TextOf("GOLD_BACKPACK/btnBuy"), "$1.99");
    Tap("GOLD_BACKPACK/btnBuy");
    Tap("Cancel");
    Wait(1);
    EXPECT_EQ(Profile::GetGold(), kGoldAtStart);
    EXPECT_FALSE(PlayerDataManager::GetPlayerPurchaseIap());

    Buy(IdPack::GOLD_BACKPACK);
    // Taking the events also empties the queue, so the check after the second purchase cannot see
    // the "first_iap" of this one.
    EXPECT_THAT(TakeEvents("analytics"), IsSupersetOf({"earn", "first_iap", "first_purchase"}));
    Buy(IdPack::GOLD_BACKPACK);
    EXPECT_THAT(TakeEvents("analytics"), Not(Contains("first_iap")));
    EXPECT_EQ(Profile::GetGold(), kGoldAtStart + 2 * kBackpackGold);
}

TEST_F(Shop, ASecondClickDuringAPurchaseChangesNothing) {
    Boot();
    Do("service store approve");
    ElementPackIap& pass = ButtonFor(IdPack::VIP_3);
    ElementPackIap& tokens = ButtonFor(IdPack::ONE);
    pass.OnClickBtnBuy();
    // No frame passes between the two clicks, so the first purchase is still under way when the
    // second one comes.
    tokens.OnClickBtnBuy();
    Wait(1);
    // The pass was bought and cannot be bought again, while the refused token pack stays on offer.
    EXPECT_FALSE(pass.btnBuy.IsInteractable());
    EXPECT_TRUE(tokens.btnBuy.IsInteractable());
    EXPECT_FALSE(PlayerDataManager::GetBuyPack(IdPack::ONE));
}

TEST_F(Shop, APackWithNoEntryIsRefusedBeforeTheStoreIsAsked) {
    // The refusal is logged as an error.
    expectsErrors = true;
    Boot();
    Manager().iap->data.dictInfoPackage.erase(IdPack::ONE);
    Buy(IdPack::ONE);
    EXPECT_THAT(TakeEvents("store"), testing::IsEmpty());
    EXPECT_FALSE(PlayerDataManager::GetPlayerPurchaseIap());

    // A pass shows the tickets that it pays; without any it shows nothing.
    Manager().iap->data.dictInfoPackage[IdPack::VIP_3].listRewardPack = {{TypeGift::REMOVE_ADS, 0, 3}};
    Buy(IdPack::VIP_3);
    Wait(1);
    EXPECT_TRUE(PlayerDataManager::GetBuyPack(IdPack::VIP_3));
    EXPECT_FALSE(IsScreenShown("PopupOpenChest"));
}

/// What the player holds of everything that a pack can give. Spells are counted in minutes.
std::map<TypeGift, double> Holdings() {
    // An end that has already passed counts as 0 minutes. A negative rest would make the expected
    // sum too small once a gift is added to it.
    const auto minutesTo = [](DateTime end) { return std::max((end - Clock::Now()).TotalMinutes(), 0.0); };
    return {{TypeGift::GOLD, Profile::GetGold()},
            {TypeGift::TOKEN, Profile::GetToken()},
            {TypeGift::SEMI_TOKEN, Profile::GetSemiToken()},
            {TypeGift::ADD_HOLE_BROX, SkillManager::GetSkillTurn(Booster::AddHole_Brox)},
            {TypeGift::BREAK_OFF_BROX, SkillManager::GetSkillTurn(Booster::BreakOff_Brox)},
            {TypeGift::ADD_BLOCK_BROX, SkillManager::GetSkillTurn(Booster::AddBlock_Brox)},
            {TypeGift::TIME_IMMORTAL, minutesTo(PlayerDataManager::GetEndTimeImortal())},
            {TypeGift::REMOVE_ADS, minutesTo(PlayerDataManager::GetExpireNoAdsDate())}};
}

// Adds a gift as it should show up right after the purchase. A daily extra counts as one day's
// tickets, since the first day is paid at once. Ad-free time is given in days, so 3 becomes 4320
// minutes. Kinds that Holdings does not list are ignored.
void AddTo(std::map<TypeGift, double>& holdings, const DataElementGift& gift) {
    if (gift.type == TypeGift::DAILY_EXTRA) return AddTo(holdings, {TypeGift::TOKEN, gift.amount});
    if (gift.type == TypeGift::DAILY_EXTRA_SEMI) return AddTo(holdings, {TypeGift::SEMI_TOKEN, gift.amount});
    if (holdings.contains(gift.type))
        holdings[gift.type] += gift.type == TypeGift::REMOVE_ADS ? gift.duration * 24 * 60 : gift.amount;
}

TEST_F(Shop, EveryPackCanBeHadAndGrantsWhatItShows) {
    using enum IdPack;
    // These packs are not looked for in the shop list; their grant is triggered directly.
    const std::set soldOnTheirOwnScreens = {
        PIG1, PIG2, PIG3, BATTLE_PASS_PREMIUM, BATTLE_PASS_END_SEASON, ENDGAME_HELP, ENDGAME_HELP_2};
    Boot();
    Do("service store approve");
    Screens().OpenShopIap();
    for (const auto& [pack, contents] : ShopCatalogue::Get().data.dictInfoPackage) {
        SCOPED_TRACE(EnumName(pack));
        // A new pass first pays what the previous one still owes. Clearing both daily extras keeps
        // that out of this pack's result.
        PlayerDataManager::SetDailyExtraData({});
        PlayerDataManager::SetDailyExtraSemiData({});
        auto expected = Holdings();
        for (const DataElementGift& gift : contents.listRewardPack) AddTo(expected, gift);

        if (soldOnTheirOwnScreens.contains(pack)) {
            Manager().iap->SetItemBuySuccessed(pack);
        } else {
            const std::string button = EnumName(pack) + "/btnBuy";
            // Scrolls down in steps of one percent until the button turns up. If it never does,
            // the tap below fails and names the pack.
            for (int percent = 100; percent >= 0 && !FindButton(button); --percent)
                Screens().ShopIap->Scrollbar->SetValue(static_cast<float>(percent) / 100);
            Tap(button);
            Wait(0.1);
            EXPECT_TRUE(PlayerDataManager::GetBuyPack(pack));
        }
        // The tolerance of 0.1 minutes covers the few moments that pass between the purchase and
        // this reading.
        for (const auto& [kind, held] : Holdings()) EXPECT_NEAR(held, expected[kind], 0.1) << EnumName(kind);
        if (IsPass(pack)) {
            EXPECT_GT(PlayerDataManager::GetExpireVipPackDate(pack), Clock::Now());
        }
        // Popups left open by this pack would be in the way of the next one.
        ClearPopupsUntil();
    }
}

TEST_F(Shop, ARemoteValueOpensTheHalloweenSaleAndThePurchaseEndsIt) {
    Game();
    // 53.5 hours are 2 days and 5.5 hours, shown as "2d 05h". The spare half hour keeps the text
    // the same while the game starts.
    Do("remote halloween_sale_end " + Clock::Now().AddHours(53.5).ToString());
    StartInLobby(20);
    EXPECT_EQ(TextOf("buttonHalloween/txtTime"), "2d 05h");
    Tap("buttonHalloween");
    Tap("btnBuy");
    Tap("Confirm");
    WaitForScreen("PopupOpenChest");
    ClearPopupsUntil();
    // The sale would still run for two days, so it is the purchase that removes the button.
    EXPECT_FALSE(Sees("buttonHalloween"));
}

TEST_F(Shop, ASecondPassAddsItsDaysAndFirstPaysWhatTheOldOneOwes) {
    Boot();
    const int tokens = Profile::GetToken();
    Buy(IdPack::VIP_7);
    // The 7-day pass pays 10 tokens at once and 2 for its first day.
    EXPECT_EQ(Profile::GetToken(), tokens + 10 + 2);
    Buy(IdPack::VIP_3);
    // The old pass has paid 2 of its 14 daily tokens, so the other 12 come now, followed by the
    // new pass's 5 and its first 2. That makes 31 in all.
    EXPECT_EQ(Profile::GetToken(), tokens + 10 + 7 * 2 + 5 + 2);
    // Only the new pass's 3 days of 2 tokens remain on the books, but the ad-free time adds up to
    // 7 + 3 = 10 days.
    EXPECT_EQ(PlayerDataManager::GetDailyExtraData().total, 3 * 2);
    EXPECT_NEAR((PlayerDataManager::GetExpireNoAdsDate() - Clock::Now()).TotalDays(), 10, 0.001);
    EXPECT_NEAR((PlayerDataManager::GetExpireVipPackDate(IdPack::VIP_3) - Clock::Now()).TotalDays(), 3,
                0.001);
}

TEST_F(Shop, EachSectionLiesWhereItsCallersScrollTo) {
    Boot();
    const std::pair<float, std::string> sections[] = {{1, "FreeVideoDaily/btnReward"},
                                                      {0.81f, "ONE/btnBuy"},
                                                      {0.75f, "IMMORTAL_OFFER/btnBuy"},
                                                      {0.66f, "SEMI_ONE/btnBuy"},
                                                      {0, "GOLD_BACKPACK/btnBuy"}};
    for (const auto& [position, button] : sections) {
        OpenAt(position);
        EXPECT_TRUE(FindButton(button)) << button;
        EXPECT_NEAR(Screens().ShopIap->Scrollbar->Value(), position, 0.001);
    }
    // The gold lies near the list's end, which cannot scroll it to the top on a tall view: no row is left
    // cut in half under the awning instead.
    OpenAt(ShopIAP::kGold);
    EXPECT_TRUE(FindButton("GOLD_BACKPACK/btnBuy"));
    EXPECT_NEAR(Screens().ShopIap->Scrollbar->Value(), ShopIAP::kGold, 0.001);
    const Object& list = Screens().ShopIap->Scrollbar->object;
    const float awningFoot = Rect::Find(*list.Parent()->Find("awning"))->CanvasBounds().min.y;
    for (const Object* child : list.Get<ScrollView>()->content.object.Children()) {
        const Bounds2 row = Rect::Find(*child)->CanvasBounds();
        // Y grows upwards, so the awning's foot is its smallest y. With the foot at 500, a row
        // from 480 to 560 is cut, while one from 499.5 to 560 passes thanks to the margin of 1.
        const bool cut = row.max.y > awningFoot + 1 && row.min.y < awningFoot - 1;
        EXPECT_FALSE(child->IsActive() && cut) << child->name;
    }
}

TEST_F(Shop, ClosingItResumesOnlyAPauseThatItBegan) {
    Boot();
    Manager().StartCurrentLevel();
    WaitUntil([] { return State() == GameState::IN_GAME; });
    Wait(3);
    // The first round opens the shop over a running level and leaves it running, which the second
    // round needs before it pauses the level itself.
    for (const bool pausedBefore : {false, true}) {
        if (pausedBefore) Manager().Pause();
        OpenAt(ShopIAP::kTop);
        EXPECT_TRUE(Manager().IsPause());
        Tap("ShopIap/btnBack");
        EXPECT_EQ(Manager().IsPause(), pausedBefore);
    }
}

TEST_F(Shop, ItHasABackButtonExactlyWhenTheTabBarIsHidden) {
    Boot();
    OpenAt(ShopIAP::kTop);
    EXPECT_FALSE(Sees("ShopIap/btnBack"));
    Manager().SetIsBackFromLevel(true);
    // The shop is opened again after the flag is set, and only then is the button expected.
    OpenAt(ShopIAP::kTop);
    EXPECT_TRUE(FindButton("ShopIap/btnBack"));
}

TEST_F(Shop, TheDailyVideoComesBackAtMidnight) {
    // A stored claim that is no date must not block the video, so the reward can still be taken
    // below.
    Preferences::SetString("shop_iap_video_reward_claim", "some day");
    Boot();
    OpenAt(ShopIAP::kTop);
    Tap("FreeVideoDaily/btnReward");
    Wait(5.5);
    EXPECT_EQ(Profile::GetGold(), kGoldAtStart + 100);
    EXPECT_FALSE(Sees("FreeVideoDaily/btnReward"));

    // Stops 60.5 seconds before midnight. After the short wait about 60.4 are left, shown as
    // 00:01:00 because the fraction is dropped, and 62 more seconds lead past midnight.
    Clock::Skip((Clock::Today().AddDays(1) - Clock::Now()).TotalSeconds() - 60.5);
    Wait(0.1);
    EXPECT_EQ(TextOf("FreeVideoDaily/txtTime"), "FREE IN\n00:01:00");
    Wait(62);
    EXPECT_TRUE(Sees("FreeVideoDaily/btnReward"));
}

TEST_F(Shop, TheLifeOffersVideoGivesOneLifeUpToFive) {
    Boot();
    LivesHelper::SetLives(4);
    Screens().OpenUILifeOffer();
    Tap("PopupLifeOffer/btnVideo");
    WaitForScreenGone("PopUpLifeOffer");
    EXPECT_EQ(LivesHelper::Lives(), 5);
    Screens().OpenUILifeOffer();
    Wait(1);
    // With five lives the offer still opens, but its video button is disabled.
    EXPECT_FALSE(FindItem("PopupLifeOffer/btnVideo")->enabled);
}

TEST_F(Shop, TheLobbyOffersTheNextBundleOnceOneIsBought) {
    Boot();
    Tap("btnOffers");
    Tap("Mega");
    Tap("PopupMegaBundle/btnBuy");
    Tap("Confirm");
    WaitForScreen("PopupOpenChest");
    EXPECT_EQ(Profile::GetGold(), kGoldAtStart + 5000);
    ClearPopupsUntil();
    Tap("btnOffers");
    // Buying "Mega" takes it off the offers and puts "Super" in its place.
    EXPECT_TRUE(Sees("Super"));
    EXPECT_FALSE(Sees("Mega"));
}

TEST(NoAdsTimer, WritesItsTwoLargestUnits) {
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which only the first two are
    // written. Below a minute a single unit is left, and 0 has a text of its own.
    const std::pair<int, std::string> cases[] = {
        {90061, "1d 1h"}, {3661, "1h 1m"}, {61, "1m 1s"}, {59, "59s"}, {0, "Not purchased"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(NoAdsTimer::Text(TimeSpan::FromSeconds(seconds)), text);
}

} // namespace
} // namespace game
