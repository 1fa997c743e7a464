/*
 * Shows how many milestones are reached out of the last one and pays a token for each of them.
 * Init derives the whole view from the pass data and the saved claim flag, so Claim ends by
 * calling it again instead of switching widgets itself.
 */
#include "progression/battle_pass/ui_item_bank.h"

#include "core/sound/sound_manager.h"
#include "core/wallet/profile.h"
#include "progression/battle_pass/battle_pass_data.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {

UIItemBank::UIItemBank() {
    Sized(990, 420);
    Slab& card = AddCard(this, "card", palette::kPanel).SetRadius(56).Stretch({0, 10, 0, 60});
    AddChild<Image>(card, "glow", "fx/glow").At(-300, 0).Sized(420, 420).Colored(palette::kGold);
    AddChild<Image>(card, "safe", "battle_pass/bank").At(-300, 10).Sized(320, 320);
    AddHeading(card, "txtTitle", "Ticket Bank", 64, OutlineOn(palette::kPremium)).At(160, 108);
    AddBody(card, "txtRule", "A ticket for every step. Opens at the last one!", 38).At(160, 16).Wide(540);
    imgProgress = AddChild<ProgressBar>(card, "imgProgress", palette::kPremium).At(160, -84).Sized(520, 60);
    imgProgress->label.object.name = "txtProgress";
    tick = AddChild<Image>(card, "tick", "icons/check").At(-200, -90).Sized(130, 130);
    btnClaim = AddChild<SlabButton>(card, "btnClaim", "Claim").At(160, -178).Sized(320, 104);
    btnClaim->onClick.Add(this, &UIItemBank::Claim);
}

void UIItemBank::Init(bool isAvailable) {
    const BattlePassData& data = BattlePassData::Get();
    const bool isClaimed = BattlePassHelper::GetBattlePassBankClaim();
    imgProgress->SetCount(data.ReachedMilestone(), data.LastMilestone());
    // Button and tick exclude each other. After a claim the tick shows even if `isAvailable` is
    // false, and the button stays hidden even if it is true.
    btnClaim->object.SetActive(isAvailable && !isClaimed);
    tick->object.SetActive(isClaimed);
}

void UIItemBank::Claim() {
    SoundManager::Instance()->PlaySoundButton();
    // Read once, so that the wallet and the popup get the same number, which is also the count on
    // the bar.
    const int tokens = BattlePassData::Get().ReachedMilestone();
    Profile::AddToken(tokens, "battle_pass_bank");
    Screens().OpenPopupRewardLucky({.Type = TypeGift::TOKEN, .Amount = tokens, .NumberCoinReplace = tokens});
    // Has to come before Init, which reads this flag and would otherwise show the button again.
    BattlePassHelper::SetBattlePassBankClaim();
    Init(true);
}

} // namespace game
