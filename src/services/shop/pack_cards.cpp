/*
 * Builds the cards on which packs are sold: a wide banner that lists all gifts, and a small tile
 * that puts one in front. Both read the pack from ShopCatalogue, lay out picture, texts and gift
 * cells, and end with an ElementPackIap button that does the selling. The button is returned so
 * that the caller can listen to it and call its Init, without which the price stays "?". FillTile
 * and PlaceTileButton are separate so that a tile with another kind of button can share the same
 * layout.
 */
#include "services/shop/pack_cards.h"

#include "progression/rewards/gift_cells.h"
#include "progression/rewards/gift_look.h"
#include "screens/kit/kit.h"
#include "services/offers/no_ads_timer.h"
#include "services/shop/element_pack_iap.h"
#include "services/shop/shop_catalogue.h"

namespace game {
namespace {

/// A buyer needs more words than a prize cell has for what lasts or recurs.
std::string ShopText(const DataElementGift& gift) {
    // For a daily gift the amount is one instalment, so "20/day" keeps it from being read as the
    // total. Ad removal is described by its duration, as it has no amount worth showing.
    if (gift.type == TypeGift::DAILY_EXTRA || gift.type == TypeGift::DAILY_EXTRA_SEMI) {
        return fmt::format("{}/day", gift.amount);
    }
    return gift.type == TypeGift::REMOVE_ADS ? DaysText(gift.duration) : GiftText(gift);
}

class PackGiftCell final : public GiftCell {
public:
    explicit PackGiftCell(const DataElementGift& gift) {
        icon.SetSprite(GiftIcon(gift));
        SetText(ShopText(gift));
    }
};

} // namespace

std::string DaysText(float days) {
    // Only exactly 365 becomes a year; 364 gives "364 days". The plural is used for everything but
    // 1, so 0.5 gives "0.5 days".
    if (days == 365) return "1 year";
    return fmt::format("{} day{}", days, days == 1 ? "" : "s");
}

void AddGiftRow(ParentObject parent, const InfoPackage& pack) {
    const float gap = pack.listRewardPack.size() > 4 ? 6 : 28;
    // Reads the parent's size right away, so the parent must be sized before this call. The 32
    // leaves a margin around the cells.
    const Vec2 room = Rect::Find(parent.object)->Size() - Vec2(32);
    // Finds the largest square cell that fits. One gap is added to the width because n cells have
    // only n - 1 gaps. In the banner's 680 by 220 well the room is 648 by 188: three gifts could
    // be about 197 wide and are held to 188 by the height, while five, with the gap of 6, get
    // 124.8.
    const float side =
        std::min((room.x + gap) / static_cast<float>(pack.listRewardPack.size()) - gap, room.y);
    RowLayout& row = AddChild<RowLayout>(parent, "gifts", gap).Stretch();
    for (const DataElementGift& gift : pack.listRewardPack)
        AddChild<PackGiftCell>(row, "gift", gift).Sized(side, side);
}

ElementPackIap& AddPackBanner(ParentObject parent, IdPack pack, Color color) {
    const ShopCatalogue& catalogue = ShopCatalogue::Get();
    Slab& card = AddCard(parent, EnumName(pack), color).Sized(kShopRowWidth, 400);
    AddChild<Image>(card, "glow", "fx/glow").PinCenter(Anchor::TopLeft, {150, -135}).Sized(300, 270);
    AddChild<Image>(card, "picture", catalogue.Product(pack).picture)
        .PinCenter(Anchor::TopLeft, {150, -135})
        .Sized(240, 240);
    AddGiftRow(AddWell(card, "well", palette::kPanel).Pin(Anchor::TopRight, {-24, -24}).Sized(680, 220),
               catalogue.Contents(pack));

    Label& name = AddHeading(card, "txtName", catalogue.Contents(pack).name, 60, OutlineOn(color));
    // A pass has its name raised from 38 to 64, which makes room for the line with its remaining
    // time underneath.
    name.SetAlignment(Anchor::Left).Pin(Anchor::BottomLeft, {40, IsPass(pack) ? 64 : 38}).Sized(580, 84);
    if (IsPass(pack)) {
        Label& txtTime = AddCaption(card, "txtTime", "", 34, color.Darker(0.65f)).SetAlignment(Anchor::Left);
        txtTime.Pin(Anchor::BottomLeft, {44, 20}).Sized(560, 48).object.Add<NoAdsTimer>(pack);
    }
    return AddChild<ElementPackIap>(card, "btnPurchase", pack)
        .Pin(Anchor::BottomRight, {-28, 32})
        .Sized(310, 108);
}

ElementPackIap& AddPackTile(ParentObject parent, IdPack pack) {
    const ShopCatalogue& catalogue = ShopCatalogue::Get();
    const std::vector<DataElementGift>& gifts = catalogue.Contents(pack).listRewardPack;
    // Gold is mentioned only when it is the second gift, so the order in the catalogue matters.
    // With 200 gold there the note reads "and 200 gold"; otherwise it is the pack's name.
    const bool addsGold = gifts.size() > 1 && gifts[1].type == TypeGift::GOLD;
    Slab& tile = AddCard(parent, EnumName(pack), palette::kPanel).Sized(kPackTileSize);
    // The headline comes from the first gift, so the pack must hold at least one: front() on an
    // empty vector is undefined.
    Label& txtAmount =
        FillTile(tile, catalogue.Product(pack).picture, ShopText(gifts.front()),
                 addsGold ? fmt::format("and {} gold", gifts[1].amount) : catalogue.Contents(pack).name);
    ElementPackIap& button = AddChild<ElementPackIap>(tile, "btnPurchase", pack);
    PlaceTileButton(button.rect);
    // Hands the headline to the button, whose Init rewrites it for a currency pack, for example as
    // "+500".
    button.txtAmount = txtAmount;
    return button;
}

Label& FillTile(Slab& tile, Sprite picture, const std::string& headline, const std::string& note) {
    AddWell(tile, "well").Pin(Anchor::Top, {0, -16}).Sized(kPackTileSize.x - 32, 216);
    AddChild<Image>(tile, "picture", picture).Pin(Anchor::Top, {0, -12}).Sized(200, 200);
    AddCaption(tile, "txtNote", note, 30, palette::kSoftInk).Pin(Anchor::Top, {0, -250}).Sized(290, 44);
    return AddHeading(tile, "txtAmount", headline, 58).Pin(Anchor::Top, {0, -176}).Sized(290, 80);
}

void PlaceTileButton(Rect& button) {
    // The width follows the tile: 316 - 44 leaves 272, a margin of 22 on either side.
    button.Pin(Anchor::Bottom, {0, 30}).Sized(kPackTileSize.x - 44, 96);
}

} // namespace game
