#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "services/shop/shop_catalogue.h"

namespace game {

/// The shown price of one pack.
struct InfoPrice {
    const std::string& localizedPrice() const { return Metadata ? Metadata->localizedPrice : priceDefault; }

    std::string priceDefault = "?";
    /// Absent until the store is ready.
    std::optional<platform::StoreProduct> Metadata;
};

/// Buys packs from the store, one at a time, and grants them. Screens use it through `ElementPackIap`.
class IapController final : public Component {
public:
    IapController();

    /// False when the request is dropped, which changes nothing.
    bool PurchaseProduct(IdPack id);
    /// Null for a product that the store does not know.
    const platform::StoreProduct* GetProductMetadata(const std::string& productId) const;

    /// Grants a bought pack and shows what it held.
    void SetItemBuySuccessed(IdPack idPack);
    static void SetRewardPurchase(const DataElementGift& gift, std::string_view source);

    // Called by the store.
    void OnInitialized();
    void ProcessPurchase(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason);

    DataShopIap data;
    std::vector<InAppProduct> productList;
    std::map<IdPack, InfoPrice> DictInfoPricePack;
    /// Raised after the grant. Its one listener is the button that began the purchase.
    Event<IdPack, bool> EventPurchaseSuccess;

private:
    void OnCreate() override;
    void GetAllPricePackage();

    bool isStoreReady = false;
    bool purchaseInProgress = false;
};

} // namespace game
