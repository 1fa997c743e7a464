/*
 * Builds a battle pass row from two reward cells, one for each track, around a numbered nut, and
 * pays a reward when its button is tapped. The row's Init fills a cell first and then passes the
 * state of its track to SetClaimable. A claim saves its mark and raises the cell's OnClaimReward,
 * which the row passes on as its own event. Claim does not redraw the cell, so the tick replaces
 * the button only at the next SetClaimable.
 */
#include "progression/battle_pass/ui_item_milestone.h"

#include "core/config/constants.h"
#include "core/sound/sound_manager.h"
#include "progression/battle_pass/battle_pass_data.h"
#include "progression/battle_pass/ui_infor_combo_box.h"
#include "progression/rewards/data_chest.h"
#include "progression/rewards/popup_open_chest_bonus_level.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

constexpr Vec2 kCellSize{390, 196};
constexpr float kCellX = 300;
constexpr Color kPremiumCard = Color::Hex(0xFFD35C);

} // namespace

UIItemRewardMilestone::UIItemRewardMilestone(PassTrack track) : track(track) {
    Sized(kCellSize);
    card = AddCard(this, "card", track == PassTrack::Premium ? kPremiumCard : palette::kPanel).Stretch();
    AddChild<Image>(this, "glow", "fx/glow").Sized(250, 250);
    prizes = AddChild<PrizeRow>(this, "prizes", 156, 8);
    btnInfor = AddChild<Button>(this, "btnInfor").Sized(190, 170);
    AddChild<Badge>(btnInfor, "badge", "?", palette::kNeutral).PinCenter(Anchor::TopRight, {0, -24});
    locked =
        AddChild<Image>(this, "locked", "icons/lock").PinCenter(Anchor::TopRight, {-22, -14}).Sized(84, 84);
    // In the corner, where the lock was, so that it covers no prize's amount.
    tick = AddChild<Image>(this, "tick", "icons/check").PinCenter(Anchor::TopRight, {-22, -14}).Sized(96, 96);
    btnClaim =
        AddChild<SlabButton>(this, "btnClaim", "Claim").PinCenter(Anchor::Bottom, {0, 2}).Sized(230, 80);
    btnClaim->hitMargin = 16;

    btnClaim->onClick.Add(this, &UIItemRewardMilestone::Claim);
    btnInfor->onClick.Add(this, &UIItemRewardMilestone::ShowContents);
}

// A package with a type of its own is a box: the cell shows one icon for it, and the info button
// opens the list of what is inside. For any other package the gifts stand in the cell themselves
// and the info button is hidden.
void UIItemRewardMilestone::Init(int milestone, const InfoPackage& reward) {
    index = milestone;
    info = reward;
    btnInfor->object.SetActive(IsBox());
    // A named local, because the span made from it in the next statement only points at it.
    const DataElementGift box[] = {{info.type}};
    prizes->SetGifts(IsBox() ? std::span<const DataElementGift>(box) : info.listRewardPack);
}

// A claimed reward has to come in with true as well, since false hides both button and tick. True
// gives the button while the reward is unclaimed, then the tick with the icons at half opacity.
void UIItemRewardMilestone::SetClaimable(bool isClaimable) {
    const bool isClaimed = isClaimable && BattlePassHelper::IsClaimed(index, track);
    const bool canClaim = isClaimable && !isClaimed;
    btnClaim->object.SetActive(canClaim);
    tick->object.SetActive(isClaimed);
    // Lifts the prizes by 28 to make room for the button at the bottom edge.
    prizes->At(0, canClaim ? 28 : 0);
    for (ItemChallengePrize* prize : prizes->cells) prize->SetOpacityIcon(isClaimed ? 0.5f : 1);
}

void UIItemRewardMilestone::Claim() {
    SoundManager::Instance()->PlaySoundButton();
    // Both popups get the package that ClaimChest returns, not `info`, so they show the outcome of
    // that call.
    const InfoPackage granted = DataChest::ClaimChest(info, Constants::Battle_Pass);
    // Past the queue, whose turn the battle pass itself is holding.
    if (IsBox()) {
        Screens().popupOpenChestBonusLevel->Init(granted, "BONUS REWARD");
        Screens().popupOpenChestBonusLevel->ForceOpen(false);
    } else {
        Screens().OpenPopupOpenChest(granted, true);
    }
    // The mark goes before the event: a listener that refreshes the row makes SetClaimable read
    // it, and would bring the button back if it were not yet set.
    BattlePassHelper::MarkClaimed(index, track);
    OnClaimReward.Raise();
}

void UIItemRewardMilestone::ShowContents() {
    SoundManager::Instance()->PlaySoundButton();
    // The bubble is built at the first tap and then reused, so a cell that is never tapped has
    // none.
    if (!uiInforComboBox) {
        // The free cell stands left of the row's centre and the premium one right of it, so each
        // bubble starts at the outer side and unrolls towards the middle.
        const Anchor outerSide = track == PassTrack::Free ? Anchor::Left : Anchor::Right;
        uiInforComboBox = AddChild<UIInforComboBox>(this, "uiInforComboBox", outerSide).At(0, 186);
    }
    uiInforComboBox->Open(info);
}

UIItemMilestone::UIItemMilestone() {
    Sized(1080, kHeight);
    AddChild<Box>(this, "link", palette::kInk.WithAlpha(0.35f)).Sized(240, 16);
    highlight =
        AddChild<Image>(this, "highlight", "fx/glow").Sized(340, 340).Colored(palette::kGold.Lighter(0.5f));
    AddChild<Image>(this, "nut", "lobby/nut_grey").Sized(146, 146);
    imageMilestone = AddChild<Image>(this, "imageMilestone", "lobby/nut_gold").Sized(146, 146);
    txtMilestone = AddHeading(this, "txtMilestone", "", 56).At(0, 5);

    freeReward = AddChild<UIItemRewardMilestone>(this, "freeReward", PassTrack::Free).At(-kCellX, 6);
    btnUnlock = AddChild<Button>(this, "btnUnlock").At(kCellX, 6).Sized(kCellSize);
    premiumReward = AddChild<UIItemRewardMilestone>(this, "premiumReward", PassTrack::Premium).At(kCellX, 6);
    // A listener to the row learns that something was claimed, but not on which track.
    for (UIItemRewardMilestone* cell : {freeReward, premiumReward})
        cell->OnClaimReward.Add(this, [this] { OnClaimReward.Raise(); });
}

void UIItemMilestone::Init(int index, bool isClaimable, const ItemMilestoneData& data) {
    const bool hasPremium = BattlePassHelper::GetUnlockPremiumPath();
    txtMilestone->SetText(std::to_string(index));

    freeReward->Init(index, data.FreeReward);
    // The constructor gives a lock to a cell of either track, so the free one has to be hidden
    // here.
    freeReward->locked->Hidden();
    freeReward->SetClaimable(isClaimable);
    premiumReward->Init(index, data.PremiumReward);
    premiumReward->locked->object.SetActive(!hasPremium);
    // Without the premium path the cell gets false even at a reached milestone, and so shows the
    // lock with neither button nor tick.
    premiumReward->SetClaimable(isClaimable && hasPremium);

    imageMilestone->object.SetActive(isClaimable);
    highlight->object.SetActive(index == BattlePassHelper::GetCurrentMilestone());
    // Once the season check reports the end, the lock stays on but the button to unlock goes.
    btnUnlock->object.SetActive(!hasPremium && !BattlePassHelper::CheckParticipateSeasonEnded());
}

} // namespace game
