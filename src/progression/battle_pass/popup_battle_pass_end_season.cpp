/*
 * Shows the prizes left over from an ended season in a free and a premium row, and pays them out
 * in one chest. Each showing reads the claimable rewards again and keeps three lists: free,
 * premium and both. The free button and a completed purchase both end in Claim, which raises
 * OnClaimReward so that the listener can reset the season. With nothing left to claim, the event
 * is raised without the popup staying open.
 */
#include "progression/battle_pass/popup_battle_pass_end_season.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "progression/battle_pass/battle_pass_data.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/rewards/data_chest.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/shop/element_pack_iap.h"
#include "services/shop/iap_controller.h"

namespace game {
namespace {

Box& AddTray(Panel& board, std::string caption, Color tabColor, Color trayColor, float y) {
    Box& tray = AddWell(board, "tray", trayColor).At(0, y).Sized(860, 240);
    Slab& tab = AddChild<Slab>(tray, "tab", tabColor, 26, 8).PinCenter(Anchor::Top, {0, 8}).Sized(300, 66);
    AddHeading(tab, "caption", std::move(caption), 40, OutlineOn(tabColor));
    return tray;
}

} // namespace

PopupBattlePassEndSeason::PopupBattlePassEndSeason() {
    Panel& board = BuildPopup("SEASON OVER", {980, 1400});
    board.ribbon.SetTone(palette::kPremium);
    AddChild<Image>(board, "glow", "fx/glow").At(-240, 460).Sized(400, 400).Colored(palette::kGold);
    AddChild<Image>(board, "trophy", "icons/trophy").At(-240, 470).Sized(240, 240).Turned(8);
    AddBody(board, "txtInfo", "Well played! These prizes are still waiting for you.", 46)
        .At(130, 470)
        .Wide(520);

    Box& freeTray = AddTray(board, "FREE", palette::kNeutral, palette::kWell, 160);
    Box& premiumTray = AddTray(board, "PREMIUM", palette::kPremium, Color::Hex(0xFFD35C), -150);
    freePrize = AddChild<PrizeRow>(freeTray, "freePrize", 170, 10).At(0, -12).Wide(820);
    premiumPrize = AddChild<PrizeRow>(premiumTray, "premiumPrize", 170, 10).At(0, -12).Wide(820);
    txtNoFreePrize = AddCaption(freeTray, "txtNoFreePrize", "All claimed!", 52, palette::kSoftInk);
    txtNoPremiumPrize = AddCaption(premiumTray, "txtNoPremiumPrize", "All claimed!", 52, palette::kSoftInk);

    auto& buttons = AddChild<RowLayout>(board, "buttons", 40).At(0, -500);
    btnFreeClaim = AddChild<SlabButton>(buttons, "btnFreeClaim", "Claim").Sized(380, 140);
    btnFreeClaim->onClick.Add(this, &PopupBattlePassEndSeason::OnClickBtnFreeClaim);

    offer = AddChild(buttons, "offer").Sized(380, 140);
    AddCaption(offer, "txtOffer", "Claim both rows", 42).At(0, 116);
    btnPremiumClaim =
        AddChild<ElementPackIap>(offer, "btnPremiumClaim", IdPack::BATTLE_PASS_END_SEASON).Stretch();
    btnPremiumClaim->btnBuy.SetTone(palette::kPremium);
    btnPremiumClaim->purchaseSuccess.Add(this, &PopupBattlePassEndSeason::ClaimPremiumReward);
    txtOldPrize = AddCaption(offer, "txtOldPrize", "", 40, palette::kSoftInk).At(0, -126);
    AddChild<Box>(txtOldPrize, "strike", palette::kWarning, Box::kRound).StretchX(-8, -8).Tall(6).Turned(8);
}

void PopupBattlePassEndSeason::OnCreate() {
    // It comes when the season runs out, outside the lobby's queue, so another popup may start a level from
    // in front of it. What is unclaimed waits, and the offer comes back in the lobby.
    EventBroker& broker = *EventBroker::Instance();
    for (Event<>* departure : {&broker.OnExitLobbyState, &broker.OnLoadNewLevel}) {
        departure->Add(this, [this] {
            // OnClaimReward is not raised here, so the season stays unsettled and its rewards stay
            // claimable.
            if (IsShow()) Show(false, true);
        });
    }
}

void PopupBattlePassEndSeason::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

// Runs inside Show, and may raise OnClaimReward before Show returns. A listener must therefore be
// attached before the popup is shown, or an empty season would never be reset.
void PopupBattlePassEndSeason::Init() {
    const BattlePassData& data = BattlePassData::Get();
    freeReward = data.GetAllClaimableFreeReward();
    premiumReward = data.GetAllClaimablePremiumReward();
    allReward = data.GetAllClaimableReward(BattlePassData::Tracks::Both);
    if (allReward.listRewardPack.empty()) {
        // Hiding does not lead back here, since Show calls Init only when it is showing.
        Show(false, true);
        OnClaimReward.Raise();
        return;
    }

    freePrize->SetGifts(freeReward.listRewardPack);
    premiumPrize->SetGifts(premiumReward.listRewardPack);
    txtNoFreePrize->object.SetActive(freeReward.listRewardPack.empty());
    txtNoPremiumPrize->object.SetActive(premiumReward.listRewardPack.empty());

    btnPremiumClaim->Init();
    const auto& prices = GameManager::Instance()->IapController()->DictInfoPricePack;
    const auto fullPrice = prices.find(IdPack::BATTLE_PASS_PREMIUM);
    // The price of the full premium pass, struck through beside the end-of-season offer. It stays
    // blank if the shop has no entry for that pack.
    txtOldPrize->SetText(fullPrice == prices.end() ? "" : fullPrice->second.localizedPrice());
    // A player who owns the premium path sees no offer; the remaining button then pays both rows.
    offer->object.SetActive(!BattlePassHelper::GetUnlockPremiumPath());
}

// Without the premium path this pays the free row alone, and the reset that follows gives up the
// premium one.
void PopupBattlePassEndSeason::OnClickBtnFreeClaim() {
    Claim(BattlePassHelper::GetUnlockPremiumPath() ? allReward : freeReward);
}

void PopupBattlePassEndSeason::ClaimPremiumReward() {
    Claim(allReward);
}

// An empty reward opens no chest but still ends the season. The chest has to be made before the
// event is raised, because the listener clears the progress that the rewards came from.
void PopupBattlePassEndSeason::Claim(const InfoPackage& reward) {
    SoundManager::Instance()->PlaySoundButton();
    // At once, as the milestones' chests are: in turn it would wait behind the battle pass, or whatever
    // else this popup was shown over, and be seen out of place when that closes.
    if (!reward.listRewardPack.empty())
        Screens().OpenPopupOpenChest(DataChest::ClaimChest(reward, Constants::Battle_Pass_End), true);
    // `reward` refers to one of these three members, so this empties it too and it must not be
    // read from here on. A second tap before the popup closes would find an empty list and open no
    // chest.
    freeReward = premiumReward = allReward = {};
    OnClaimReward.Raise();
    OnBackPressed();
}

} // namespace game
