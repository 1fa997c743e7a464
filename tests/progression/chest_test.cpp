/*
 * Checks how gift packs are granted, shown, worded and read from JSON. Packs built by Pack go
 * either to DataChest::ClaimChest, whose effect is read back from the profile, boosters,
 * statistics and expiry dates, or to the chest popup, whose cells and icons are inspected. The
 * wording and parsing tests at the end work on plain values and need no lobby.
 */
#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/statistics/statistic.h"
#include "progression/reward_fixture.h"
#include "progression/rewards/data_chest.h"
#include "progression/rewards/gift_look.h"
#include "progression/rewards/gift_table.h"
#include "progression/rewards/popup_open_chest.h"
#include "puzzle/boosters/skill_manager.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

using enum TypeGift;
using ChestTest = RewardTest;

// Leaves the pack's own type at NONE, so that the gifts in the list are what it carries.
InfoPackage Pack(std::vector<DataElementGift> gifts) {
    return {.type = NONE, .listRewardPack = std::move(gifts)};
}

TEST_F(ChestTest, GrantsEveryGiftAndSkipsWhatItCannot) {
    StartInLobby(5);
    // The pack mixes in gifts that cannot be granted. They are reported as errors, which this test
    // has to tolerate while the remaining gifts are still paid.
    expectsErrors = true;
    const int gold = Profile::GetGold();
    const int holes = SkillManager::GetSkillTurn(Booster::AddHole_Brox);
    DataChest::ClaimChest(Pack({{GOLD, 50},
                                {COMBO_BOX_2, 3},
                                {HAT, 1},
                                {GOLD, 20},
                                {TOKEN, 4},
                                {SEMI_TOKEN, 2},
                                {ADD_HOLE_BROX, 2},
                                {REPLAY, 5},
                                {AUTO_BREAK_OFF, 3},
                                {AUTO_BREAK_OFF, 2},
                                {TIME_BONUS_SECOND, 10},
                                {TIME_BONUS_SECOND, 5}}),
                          "test");

    EXPECT_EQ(Profile::GetGold(), gold + 70);
    EXPECT_EQ(Profile::GetToken(), 4);
    EXPECT_EQ(Profile::GetSemiToken(), 2);
    EXPECT_EQ(SkillManager::GetSkillTurn(Booster::AddHole_Brox), holes + 2);
    EXPECT_EQ(SkillManager::GetSkillTurn(Booster::Hint), 1);
    // Repeated kinds do not combine alike: for auto_break_off the later 2 replaces the 3, while
    // time_bonus_second adds up, 10 + 5 = 15. Gold adds up as well, 50 + 20 = 70.
    EXPECT_EQ(Statistic::GetField("auto_break_off"), 2);
    EXPECT_EQ(Statistic::GetField("time_bonus_second"), 15);
}

// The third value of a gift is its duration, in days for REMOVE_ADS and TIME_BONUS but in minutes
// for TIME_IMMORTAL.
TEST_F(ChestTest, PeriodsLengthenWhatIsRunningButAPassCountsFromNow) {
    StartInLobby(5);
    const auto daysTo = [](DateTime end) { return (end - Clock::Now()).TotalDays(); };
    DataChest::ClaimChest(Pack({{REMOVE_ADS, 1, 10}, {TIME_IMMORTAL, 1, 30}}), "test");
    EXPECT_FALSE(PlayerDataManager::IsVipUser());
    DataChest::ClaimChest(Pack({{REMOVE_ADS, 1, 7}, {TIME_IMMORTAL, 1, 60}, {TIME_BONUS, 20, 2}}), "test");

    // Ad removal extends the running period, 10 + 7 = 17 days, whereas the VIP_7 date lies 7 days
    // from now. The tolerance of 0.001 day is about 86 seconds, which covers the time the test
    // itself takes.
    EXPECT_NEAR(daysTo(PlayerDataManager::GetExpireNoAdsDate()), 17, 0.001);
    EXPECT_NEAR(daysTo(PlayerDataManager::GetExpireVipPackDate(IdPack::VIP_7)), 7, 0.001);
    EXPECT_NEAR(daysTo(PlayerDataManager::GetExpireTimeBonusDate()), 2, 0.001);
    // Days are turned into minutes here: 30 + 60 = 90, within 0.05 of a minute, or 3 seconds.
    EXPECT_NEAR(daysTo(PlayerDataManager::GetEndTimeImortal()) * 24 * 60, 90, 0.05);
}

TEST_F(ChestTest, ARandomSkinIsPickedOnceAndShownAsGranted) {
    StartInLobby(5);
    const InfoPackage random = Pack({{BG, DataElementGift::kRandomSkin}});
    // The count of locked skins is taken once and then falls by one per claim, so the loop runs
    // until the last skin is unlocked.
    for (size_t locked = PlayerDataManager::GetAvailableSkin(TypeEquipment::BG).size(); locked > 0;
         --locked) {
        const InfoPackage granted = DataChest::ClaimChest(random, "test");
        const int worn = PlayerDataManager::GetIdEquip(TypeEquipment::BG);
        // The returned pack names the skin that was drawn in place of kRandomSkin, and that skin
        // is put on at once. The pack passed in stays random and is reused for the next draw.
        EXPECT_EQ(granted.listRewardPack[0].amount, worn);
        EXPECT_EQ(PlayerDataManager::GetAvailableSkin(TypeEquipment::BG).size(), locked - 1);

        // The popup gets the random pack, yet must show the skin already granted instead of
        // drawing another. A second draw here would make the locked count of the next round come
        // out one too low.
        Screens().OpenPopupOpenChest(random, true);
        EXPECT_EQ(Screens().PopupOpenChest->object.GetInChildren<UiChestItem>()->icon.GetSprite(),
                  GiftIcon({BG, worn}));
    }
}

TEST_F(ChestTest, QueuedPacksEachShowTheirOwnGiftsAndAnEmptyOneJustCloses) {
    StartInLobby(5);
    int coinFlights = 0;
    EventBroker::Instance()->OnReciveGold.Add(WholeRun(), [&] { ++coinFlights; });
    // The three popups are requested back to back before anything is claimed, so the later packs
    // have to wait and must not overwrite the gifts on show.
    Screens().OpenPopupOpenChest(Pack({{GOLD, 100}}), false);
    Screens().OpenPopupOpenChest(Pack({{GOLD, 1}, {TOKEN, 2}, {SEMI_TOKEN, 3}}), false);
    Screens().OpenPopupOpenChest(Pack({}), false);

    Wait(1);
    EXPECT_EQ(TextOf("layoutMiddle/m_text"), "+100");
    TapRepeatedly("PopupOpenChest/btnClaim");
    // Repeated taps on the claim button still give a single coin flight.
    EXPECT_EQ(coinFlights, 1);

    Wait(1);
    // Three gifts are split over two rows: gold and tokens in the top one as gift0 and gift1, semi
    // tokens in the bottom one, where counting starts again at gift0.
    EXPECT_EQ(TextOf("layoutTop/gift1/m_text"), "+2");
    EXPECT_EQ(TextOf("layoutBottom/gift0/m_text"), "+3");
    Tap("PopupOpenChest/btnClaim");

    Wait(1);
    // The empty pack has no gift text, but its claim button must still work or the popup would
    // never go away.
    EXPECT_FALSE(Sees("PopupOpenChest/m_text"));
    Tap("PopupOpenChest/btnClaim");
    WaitForScreenGone("PopupOpenChest");
    EXPECT_EQ(coinFlights, 1);
}

// Minutes turn into hours from 60 up, so 90 reads +1h30m. The two wordings part at whole hours,
// where Prize keeps the 0m, and at days, "3 day" against "+3d". A combo box gets no text in
// either.
TEST(GiftText, WordsTimesForEachKindOfCell) {
    const std::tuple<DataElementGift, const char*, const char*> cases[] = {
        {{TIME_IMMORTAL, 1, 45}, "+45m", "+45m"},
        {{TIME_IMMORTAL, 1, 90}, "+1h30m", "+1h30m"},
        {{TIME_IMMORTAL, 1, 120}, "+2h", "+2h0m"},
        {{REMOVE_ADS, 1, 3}, "3 day", "+3d"},
        {{COMBO_BOX_3, 2}, "", ""}};
    for (const auto& [gift, plain, prize] : cases) {
        EXPECT_EQ(GiftText(gift), plain);
        EXPECT_EQ(GiftText(gift, GiftWording::Prize), prize);
    }
}

TEST(GiftTable, RefusesAPackThatCouldNotBePaidAsShown) {
    const PackRules rules{.kinds = kPlainGifts, .maxGifts = 2};
    // The accepted pack equals one whose type is NONE, so a list of gifts alone leaves the pack
    // type unset.
    EXPECT_EQ(ReadRewardPack(Json::Parse(R"({"gifts": [{"type": "GOLD", "amount": 5}]})"), rules),
              Pack({{GOLD, 5}}));
    // A bad pack is refused as a whole with ContentError and not trimmed to fit. Among the texts
    // are an empty list, an amount of 0, three gifts against a maxGifts of 2, and packs that name
    // a type of their own beside their gifts.
    for (const char* text : {R"({"gifts": []})", R"({"gifts": [{"type": "TOKEN"}]})",
                             R"({"gifts": [{"type": "GOLD", "amount": 0}]})",
                             R"({"gifts": [{"type": "TIME_IMMORTAL", "duration": 30}]})",
                             R"({"gifts": [{"type": "GOLD"}, {"type": "GOLD"}, {"type": "GOLD"}]})",
                             R"({"type": "GOLD", "gifts": [{"type": "GOLD"}]})",
                             R"({"type": "COMBO_BOX_1", "gifts": [{"type": "GOLD"}]})"})
        EXPECT_THROW(ReadRewardPack(Json::Parse(text), rules), ContentError) << text;
}

} // namespace
} // namespace game
