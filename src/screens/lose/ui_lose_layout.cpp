/*
 * Builds the widgets of the lose screen once, in the constructor. The board carries the level's
 * number and the reason card, and below them two alternative groups, objLoseRevive and objLoseAll,
 * of which Fill shows one. Click handlers are added later, in OnCreate, and the texts left empty
 * here are written by Fill.
 */
#include "core/player/player_data_manager.h"
#include "progression/rewards/gift_cells.h"
#include "screens/kit/kit.h"
#include "screens/lose/lose_reason_card.h"
#include "screens/lose/ui_lose.h"
#include "services/shop/element_pack_iap.h"
#include "services/shop/shop_catalogue.h"

namespace game {
namespace {

/// A card that hangs under the board, with a pack's gifts and its button.
ElementPackIap& AddHelpPack(ParentObject board, std::string cardName, std::string buttonName, IdPack pack) {
    const InfoPackage& contents = ShopCatalogue::Get().Contents(pack);
    Slab& card = AddChild<Slab>(board, std::move(cardName), palette::kPremium, 48, 16).SetGlossy(false);
    // Both help packs use this same place, so Fill activates one of them, according to whether the
    // sale is on.
    card.PinCenter(Anchor::Bottom, {0, -200}).Sized(900, 290).Blocking();
    AddHeading(card, "txtName", contents.name + " + revive", 46, OutlineOn(palette::kPremium))
        .SetAlignment(Anchor::Left)
        .Pin(Anchor::TopLeft, {36, -18})
        .Sized(540, 76);
    AddChild<PrizeRow>(card, "gifts", 150, 10, true)
        .Pin(Anchor::BottomLeft, {28, 30})
        .Sized(570, 150)
        .SetGifts(contents.listRewardPack);
    return AddChild<ElementPackIap>(card, std::move(buttonName), pack)
        .Pin(Anchor::BottomRight, {-28, 54})
        .Sized(250, 116);
}

void AddSaleCountdown(ParentObject card) {
    // The time left is worked out anew at each call, so the pill follows the sale's end and not a
    // value fixed when the screen was built.
    const auto timeLeft = [] { return PlayerDataManager::GetTimeSale() - Clock::Now(); };
    auto& pill = AddChild<CountdownPill>(card, "timeSale", timeLeft, countdown::HoursMinutes);
    pill.Pin(Anchor::TopRight, {-28, -28}).Sized(250, 60).label.object.name = "txtTimeSale";
}

} // namespace

UiLose::UiLose() {
    panel = BuildPopup("So close!", {900, 1130});
    // The dimmer goes with the board, or the popup that stands in for them would darken the view twice.
    const std::vector<Object*> parts = object.Children();
    objLose = AddChild(this, "objLose").Stretch().object;
    for (Object* part : parts) part->SetParent(objLose, Keep::Local);

    txtLevel = AddCaption(panel, "txtLevel", "", 50).PinCenter(Anchor::Top, {0, -122}).Sized(600, 70);
    reasonCard = AddChild<LoseReasonCard>(panel, "reason").Pin(Anchor::Top, {0, -170});
    BuildRevive(*panel);
    BuildLoseAll(*panel);
}

void UiLose::BuildRevive(Panel& board) {
    objLoseRevive = AddChild(board, "objLoseRevive").Stretch().object;
    // Two buttons of 130 with a gap of 32 make 292, which centred at 296 reaches from 150 to 442
    // above the board's edge and clears btnClose below.
    auto& choices = AddChild<ColumnLayout>(objLoseRevive, "choices", 32).PinCenter(Anchor::Bottom, {0, 296});
    SlabButton& revive = AddChild<SlabButton>(choices, "btnRevive").Sized(640, 130);
    txtCoinRevive = AddPricedCaption(revive, "Revive", "txtCoinRevive");
    btnRevive = revive;
    btnReviveReward = AddVideoButton(choices, "btnReviveReward", "Free revive").Sized(640, 130);
    // The same button is also the canvas's backButton, so its click handler, OnClickBtnRetry,
    // serves both.
    backButton = btnClose = AddChild<TextButton>(objLoseRevive, "btnClose", "").Pin(Anchor::Bottom, {0, 28});

    btnBuySale = AddHelpPack(objLoseRevive, "objSale", "btnBuySale", IdPack::ENDGAME_HELP);
    // AddHelpPack returns the button, so the card to show or hide is its parent. This holds only
    // while the button is a direct child of the card.
    objSale = btnBuySale->object.Parent();
    AddSaleCountdown(objSale);
    btnBuyOrigin = AddHelpPack(objLoseRevive, "objOriginPrice", "btnBuyOrigin", IdPack::ENDGAME_HELP_2);
    objOriginPrice = btnBuyOrigin->object.Parent();
}

void UiLose::BuildLoseAll(Panel& board) {
    objLoseAll = AddChild<ColumnLayout>(board, "objLoseAll", 40).PinCenter(Anchor::Bottom, {0, 250}).object;
    btnRetryAll = AddChild<SlabButton>(objLoseAll, "btnRetryAll", "Retry", palette::kConfirm, "glyphs/retry");
    btnHome = AddChild<SlabButton>(objLoseAll, "btnHome", "Home", palette::kNeutral, "glyphs/home");
}

} // namespace game
