/*
 * Reads the shop's table at the first request and keeps the result for the rest of the run. A
 * pack's number is its index in the product list, so the loop has to push entries in enum order,
 * without a gap for the skipped NONE.
 */
#include "services/shop/shop_catalogue.h"

#include <set>
#include <string>

#include "engine/assets/json.h"

namespace game {

const ShopCatalogue& ShopCatalogue::Get() {
    static const ShopCatalogue catalogue = Read(Json::Load("tables/shop.json"));
    return catalogue;
}

ShopCatalogue ShopCatalogue::Read(const Json& json) {
    ShopCatalogue catalogue{.data = DataShopIap::Read(json)};
    std::set<std::string> productIds;
    for (const IdPack pack : EnumValues<IdPack>()) {
        if (pack == IdPack::NONE) continue;
        const Json entry = json[EnumName(pack)];
        entry.AllowOnly({"name", "productId", "productType", "price", "picture", "type", "gifts"});
        const InAppProduct product{entry["productId"].String(),
                                   entry["productType"].Enum(platform::ProductType::Consumable),
                                   entry["price"].String(), Sprite(entry["picture"].String())};
        // An insert reports false when the id is already in the set, so the second pack with an id
        // fails, not the first.
        if (!productIds.insert(product.productId).second) entry.Fail("its product id is taken");
        if (catalogue.Contents(pack).listRewardPack.empty()) entry.Fail("it holds nothing");
        catalogue.productList.push_back(product);
    }
    return catalogue;
}

bool IsPass(IdPack pack) {
    return pack == IdPack::NO_ADS_DAY || pack == IdPack::VIP_3 || pack == IdPack::VIP_7 ||
           pack == IdPack::VIP_30;
}

} // namespace game
