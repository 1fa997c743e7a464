#pragma once

#include "core/rewards/reward_records.h"
#include "engine/assets/sprite.h"
#include "platform/services/store.h"

namespace game {

/// How a pack is known to the store, and how it is pictured.
struct InAppProduct {
    std::string productId;
    platform::ProductType productType = platform::ProductType::Consumable;
    /// What a store without prices of its own shows.
    std::string suggestedPrice;
    Sprite picture;
};

/// Every pack for sale: tables/shop.json.
struct ShopCatalogue {
    static const ShopCatalogue& Get();
    /// Throws ContentError unless every pack is there, with a product id of its own.
    static ShopCatalogue Read(const Json& json);

    const InAppProduct& Product(IdPack pack) const { return productList.at(static_cast<size_t>(pack)); }
    const InfoPackage& Contents(IdPack pack) const { return data.dictInfoPackage.at(pack); }

    /// Entry i is pack i.
    std::vector<InAppProduct> productList;
    DataShopIap data;
};

/// Whether the pack is a spell without ads that cannot be bought again while it runs.
bool IsPass(IdPack pack);

} // namespace game
