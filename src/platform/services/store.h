#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/enum_names.h"

namespace platform {

NAMED_ENUM(ProductType, Consumable, NonConsumable);
NAMED_ENUM(PurchaseFailureReason, UserCancelled, ProductUnavailable, ExistingPurchasePending);

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// The title and the price are the game's suggestions; a store may answer with its own.
    std::string title;
    std::string localizedPrice;
};

struct StoreListener {
    std::function<void()> onReady;
    std::function<void(const std::string& productId)> onPurchased;
    std::function<void(const std::string& productId, PurchaseFailureReason)> onFailed;
};

/// Sells products, one at a time. A purchase is delivered again at every start until it is acknowledged.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual void Initialize(std::vector<StoreProduct> products, StoreListener listener) = 0;
    /// Null for a product that the store does not sell.
    virtual const StoreProduct* FindProduct(std::string_view productId) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// Call it in the frame that grants the goods, so that both are saved together.
    virtual void Acknowledge(const std::string& productId) = 0;
};

StoreService& Store();

} // namespace platform
