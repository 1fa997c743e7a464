/*
 * Draws one milestone of the calendar as a numbered nut under a gift card. The constructor builds
 * the parts once, and Init fills them from a reward record and the count of days won, so the page
 * can refresh a card without rebuilding it.
 */
#include "progression/calendar/item_daily_challenge_reward.h"

#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"
#include "progression/calendar/calendar_data.h"
#include "progression/calendar/daily_challenge_helper.h"
#include "screens/kit/kit.h"

namespace game {

ItemDailyChallengeReward::ItemDailyChallengeReward() {
    AddChild<Box>(this, "stem", palette::kPanel).At(0, 44).Sized(12, 50);
    gift = AddChild<UiChestItem>(this, "gift").At(0, 130).Sized(136, 136);
    gift->AddBacking();
    gift->m_text.object.name = "txtQuantity";
    objDone = AddChild<Image>(gift, "objDone", "icons/check").At(46, 46).Sized(80, 80).object;
    nut = AddChild<Image>(this, "nut").Sized(92, 92);
    txtDay = AddHeading(nut, "txtDay", "", 36).At(0, 3);
}

void ItemDailyChallengeReward::Init(const DataRewardLuckyWheel& data) {
    const bool isReached = DailyChallengeHelper::CountCompleteDay() >= data.IdType;
    objDone->SetActive(isReached);
    nut->SetSprite(isReached ? "lobby/nut_gold" : "lobby/nut_grey");
    txtDay->SetText(std::to_string(data.IdType));

    const DataElementGift shown = GiftOf(data);
    gift->Init(shown);
    if (!SkinSlotOf(data)) return;
    // GiftOf turns a skin that is already owned into gold. The card then shows NumberCoinReplace
    // with the coin icon, while a skin still to be won shows no amount. This runs after gift->Init
    // so that its text and icon are the ones that stay.
    const bool isOwned = shown.type == TypeGift::GOLD;
    gift->m_text.SetText(std::to_string(data.NumberCoinReplace)).object.SetActive(isOwned);
    if (isOwned) gift->icon.SetSprite(PlayerDataManager::DataTexture().IconCoin);
}

} // namespace game
