/*
 * Builds a board around the offer of one pack, and closes on the close button or after a
 * successful purchase.
 */
#include "screens/popups/popup_starter_pack.h"

#include "screens/kit/panel.h"
#include "services/offers/offer_layout.h"
#include "services/shop/element_pack_iap.h"

namespace game {

PopupStarterPack::PopupStarterPack(IdPack pack) {
    Panel& board = BuildPopup("", kOfferBoardSize);
    // Every pack other than STARTER_PACK gets the second line.
    btnPurchase = AddPackOffer(
        board, pack,
        pack == IdPack::STARTER_PACK ? "A full toolbox for a flying start!" : "Stock up your workshop!");
    btnHome = board.AddCloseButton("btnHome");
}

void PopupStarterPack::OnCreate() {
    CloseOnClick(*btnHome);
    btnPurchase->purchaseSuccess.Add(this, [this] { OnBackPressed(); });
}

void PopupStarterPack::Show(bool isShown, bool isHideMain) {
    // Initialised on each opening and before the base shows the popup, so the offer is set up
    // first.
    if (isShown) btnPurchase->Init();
    UICanvas::Show(isShown, isHideMain);
}

} // namespace game
