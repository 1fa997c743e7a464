/*
 * Shows the picture, title and price of one product above a confirm and a cancel button.
 * `SetProduct` fills the sheet, and the inherited `Ask` shows it and delivers the answer.
 */
#include "services/local/purchase_sheet.h"

#include <algorithm>

#include "screens/kit/kit.h"
#include "services/shop/shop_catalogue.h"

namespace game {

PurchaseSheet::PurchaseSheet() {
    Panel& board = BuildPopup("CHECKOUT", {900, 920});
    Box& well = AddWell(board, "well").Pin(Anchor::Top, {0, -120}).Sized(720, 260);
    picture = AddChild<Image>(well, "picture").Pin(Anchor::Left, {24, 0}).Sized(220, 220);
    txtProduct = AddCaption(well, "txtProduct", "", 52).At(125, 46).Sized(430, 76);
    txtPrice = AddCaption(well, "txtPrice", "", 64, palette::kPremium).At(125, -42).Sized(430, 84);
    AddBody(board, "txtNoCharge", "This is a pretend shop.\nNo money is charged.", 46)
        .Pin(Anchor::Top, {0, -410})
        .Sized(740, 160);
    AddAnswers(board, "Confirm", "Cancel");
    // Going back counts as Cancel. This has to follow `AddAnswers`, which creates the button.
    backButton = btnNo;
}

void PurchaseSheet::SetProduct(const platform::StoreProduct& product) {
    const std::vector<InAppProduct>& catalogue = ShopCatalogue::Get().productList;
    const auto entry = std::ranges::find(catalogue, product.id, &InAppProduct::productId);
    // A product that the catalogue does not list can still be bought, under the general shop
    // picture. The title and price come from the store's product in either case.
    picture->SetSprite(entry != catalogue.end() ? entry->picture : "features/shop");
    txtProduct->SetText(product.title);
    txtPrice->SetText(product.localizedPrice);
}

} // namespace game
