/*
 * Draws one gift of the daily reward and carries out its claim. LoadElement fills the row and
 * UpdateElement switches its buttons. The derived rows put their own condition in front of the
 * shared ActionButton: a video for the loop rows, a saved claim time for the free one. Both record
 * the claim in DailyRewardManager before the base class raises OnClaimDailyReward.
 */
#include "progression/daily_reward/daily_reward_element.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "progression/daily_reward/daily_reward_manager.h"
#include "progression/rewards/gift_grant.h"
#include "screens/kit/kit.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {
namespace {

const char* NameOf(TypeGift type) {
    switch (type) {
        case TypeGift::GOLD:
            return "Gold";
        case TypeGift::TIME_IMMORTAL:
            return "Unlimited lives";
        default:
            return "Booster";
    }
}

std::string FormatFreeNext(TimeSpan left) {
    return "FREE NEXT\n" + countdown::Clock(left);
}

} // namespace

DailyRewardElement::DailyRewardElement(Vec2 size, Color cardColor) : cardColor(cardColor) {
    Sized(size);
    card = AddCard(this, "card", cardColor).Stretch();
    // Sizes follow the row height. At 134 high the gift is centred at about 88 and the name starts
    // at about 177, twice as far in, which leaves equal room on both sides of the gift.
    const float giftX = size.y * 0.66f;
    AddChild<Box>(this, "halo", palette::kGold.WithAlpha(0.28f), Box::kRound)
        .PinCenter(Anchor::Left, {giftX, 0})
        .Sized(Vec2(size.y - 14));
    giftCell =
        AddChild<UiChestItem>(this, "gift").PinCenter(Anchor::Left, {giftX, 5}).Sized(Vec2(size.y - 8));
    giftCell->icon.object.name = "iconImg";
    giftCell->m_text.object.name = "amountTxt";
    txtName = AddCaption(this, "txtName", "", 36).SetAlignment(Anchor::Left).Stretch({giftX * 2, 0, 290, 0});

    const auto addButton = [&](const char* name, Color color, Sprite icon) -> SlabButton& {
        return AddChild<SlabButton>(this, name, "", color, icon)
            .PinCenter(Anchor::Right, {-150, 6})
            .Sized(256, size.y * 0.72f)
            .Hidden();
    };
    actionBtn = addButton("actionBtn", palette::kConfirm, {}).SetCaption("Claim");
    disableBtn = addButton("disableBtn", Color::Hex(0xC6E8B8), "icons/check");
    lockBtn = addButton("lockBtn", palette::kDisabled, "glyphs/lock");
    disableBtn->SetTakesHits(false);
    lockBtn->SetInteractable(false);
    // ActionButton is virtual, so this one registration reaches the override of whichever row was
    // clicked.
    actionBtn->onClick.Add(this, &DailyRewardElement::ActionButton);
}

void DailyRewardElement::LoadElement(const DataElementGift& gift, EElementStatus status) {
    reward = gift;
    giftCell->Init(gift);
    // Timed lives keep the text that the cell's Init gave them, as a bare number would not read as
    // a duration.
    if (gift.type != TypeGift::TIME_IMMORTAL) giftCell->m_text.SetText(std::to_string(gift.amount));
    txtName->SetText(NameOf(gift.type));
    UpdateElement(status);
}

void DailyRewardElement::UpdateElement(EElementStatus status) {
    // The three flags test the same status for different values, so at most one button is visible
    // at a time.
    actionBtn->object.SetActive(status == EElementStatus::Unlock);
    disableBtn->object.SetActive(status == EElementStatus::Received);
    lockBtn->object.SetActive(status == EElementStatus::Lock);
    card->SetColor(status == EElementStatus::Received ? Color::Hex(0xE6F5D8) : cardColor);
}

void DailyRewardElement::ActionButton() {
    if (GrantPlainGift(reward, Constants::Daily_Reward_Video_Free)) {
        SoundManager& sounds = *SoundManager::Instance();
        reward.type == TypeGift::GOLD ? sounds.PlaySoundCollectCoin() : sounds.PlaySoundReward();
    }
    UpdateElement(EElementStatus::Received);
    // Raised last, with the row itself as argument: the panel reads the gift from it and starts
    // the coins at its button.
    EventBroker::Instance()->OnClaimDailyReward.Raise(*this);
}

LoopDailyRewardElement::LoopDailyRewardElement() : Placed(Vec2(716, 134), kWhite) {
    actionBtn->SetTone(palette::kVideo).SetIcon("glyphs/video");
}

void LoopDailyRewardElement::ActionButton() {
    // The index moves on before the base class raises the event, because the panel's handler and
    // the lobby button's dot both read it. The other way round they would still see the old place
    // in the row.
    const auto claim = [this] {
        DailyRewardManager::Instance()->SetNextClaimIndex();
        DailyRewardElement::ActionButton();
    };
    PellinoAdManager::ShowAdsReward(this, claim, Helper::video_reward_daily_reward);
}

FreeDailyRewardElement::FreeDailyRewardElement() : Placed(Vec2(820, 160), Color::Hex(0xFFE08A)) {
    actionBtn->SetCaption("FREE").object.Add<Pulse>();
    // In this row the Received state means waiting, so the check mark gives way to a countdown on
    // the same button.
    disableBtn->SetIcon({}).SetTone(palette::kNeutral);
    Label& countDownTxt = AddCaption(disableBtn->face, "countDownTxt", "", 34, kWhite).Stretch(8);
    countdown = countDownTxt.object.Add<Countdown>(
        [] { return DailyRewardManager::Instance()->TimeUntilFreeReward(); }, FormatFreeNext);
    // Brings the claim button back when the wait ends with the panel still open.
    countdown->onExpired.Add(this, [this] { UpdateElement(EElementStatus::Unlock); });
}

void FreeDailyRewardElement::LoadElement(const DataElementGift& gift, EElementStatus status) {
    DailyRewardElement::LoadElement(gift, status);
    countdown->Refresh();
}

void FreeDailyRewardElement::ActionButton() {
    // First, so that those who hear of the claim find nothing left to claim.
    DailyRewardManager::Instance()->SetLastClaimFreeDate();
    DailyRewardElement::ActionButton();
}

} // namespace game
