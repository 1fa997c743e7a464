/*
 * Fills a popup's board with one pack's offer, taking name, picture and gifts from the catalogue,
 * and returns the purchase button so that the popup can listen to it and refresh it.
 */
#include "services/offers/offer_layout.h"

#include "screens/kit/kit.h"
#include "services/shop/element_pack_iap.h"
#include "services/shop/pack_cards.h"
#include "services/shop/shop_catalogue.h"

namespace game {

ElementPackIap& AddPackOffer(Panel& board, IdPack pack, const std::string& pitch, float below) {
    const ShopCatalogue& catalogue = ShopCatalogue::Get();
    board.ribbon.title.SetText(catalogue.Contents(pack).name);
    board.ribbon.SetTone(palette::kPremium).object.SetActive(true);
    // Rays, glow and picture share one centre. Sibling index 1 puts the rays behind all but the
    // board's first child.
    AddChild<Rays>(board, "rays").PinCenter(Anchor::Top, {0, -330}).Sized(620, 620).object.SetSiblingIndex(1);
    AddChild<Image>(board, "glow", "fx/glow").PinCenter(Anchor::Top, {0, -330}).Sized(480, 480);
    AddChild<Image>(board, "picture", catalogue.Product(pack).picture)
        .PinCenter(Anchor::Top, {0, -330})
        .Sized(400, 400);
    AddBody(board, "txtPitch", pitch, 46).Pin(Anchor::Top, {0, -560}).Sized(760, 130);
    AddGiftRow(AddWell(board, "well").Pin(Anchor::Top, {0, -710}).Sized(820, 250), catalogue.Contents(pack));
    // PopUpLifeOffer passes 170, which lifts the button to 250 and leaves its video button the
    // place at 80.
    return AddChild<ElementPackIap>(board, "btnPurchase", pack).Pin(Anchor::Bottom, {0, 80 + below});
}

} // namespace game
