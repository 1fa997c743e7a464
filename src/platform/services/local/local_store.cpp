/*
 * Takes one purchase at a time from request to acknowledgement. Purchase leads in the next pump to
 * Ask and then Settle, which writes an approval to the preferences before the listener hears of
 * it. It stays there until Acknowledge, so a later Initialize delivers it again. Initialize must
 * come first, as the answers go to the listener it stores.
 */
#include "platform/services/local/local_store.h"

#include <algorithm>

#include "platform/services/service_event.h"
#include "platform/services/service_pump.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

/// The product that was approved and not yet acknowledged.
constexpr std::string_view kPendingKey = "platform.store.pending";

PurchaseSheet purchaseSheet;
LocalStoreMode mode = LocalStoreMode::Ask;

void Report(std::string name, const std::string& productId) {
    ReportServiceEvent({"store", std::move(name), {{"product", productId}}});
}

class LocalStore final : public StoreService {
public:
    void Initialize(std::vector<StoreProduct> catalogue, StoreListener newListener) override {
        products = std::move(catalogue);
        listener = std::move(newListener);
        AnswerLater([this] {
            listener.onReady();
            DeliverPending();
        });
    }

    // The pointer leads into `products` and is good until the next Initialize.
    const StoreProduct* FindProduct(std::string_view productId) const override {
        const auto found = std::ranges::find(products, productId, &StoreProduct::id);
        return found == products.end() ? nullptr : &*found;
    }

    void Purchase(const std::string& productId) override {
        Report("Requested", productId);
        AnswerLater([this, productId] { Ask(productId); });
    }

    void Acknowledge(const std::string& productId) override {
        // Only the pending product can be acknowledged; another id changes nothing. Deleting the
        // key lets Ask accept the next purchase.
        if (Preferences::GetString(kPendingKey) != productId) return;
        Preferences::DeleteKey(kPendingKey);
        Report("Acknowledged", productId);
    }

private:
    void Ask(const std::string& productId) {
        const StoreProduct* product = FindProduct(productId);
        if (!product) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
        if (Preferences::HasKey(kPendingKey)) {
            return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
        }
        if (mode == LocalStoreMode::Ask && purchaseSheet) {
            purchaseSheet(*product, [this, productId](bool approved) { Settle(productId, approved); });
        } else {
            // Ask mode without a sheet also lands here, where the comparison is false, so it ends
            // as UserCancelled just as Decline does.
            Settle(productId, mode == LocalStoreMode::Approve);
        }
    }

    void Settle(const std::string& productId, bool approved) {
        if (!approved) return Fail(productId, PurchaseFailureReason::UserCancelled);
        Preferences::SetString(kPendingKey, productId);
        Report("Approved", productId);
        AnswerLater([this] { DeliverPending(); });
    }

    void DeliverPending() {
        // Checked when the pump runs, as the purchase may have been acknowledged since, for
        // instance inside onReady.
        if (Preferences::HasKey(kPendingKey)) listener.onPurchased(Preferences::GetString(kPendingKey));
    }

    void Fail(const std::string& productId, PurchaseFailureReason reason) {
        Report("Failed", productId);
        // The id is copied, since the caller's string may be gone by the next pump.
        AnswerLater([this, productId, reason] { listener.onFailed(productId, reason); });
    }

    std::vector<StoreProduct> products;
    StoreListener listener;
};

} // namespace

StoreService& Store() {
    static LocalStore store;
    return store;
}

void SetPurchaseSheet(PurchaseSheet sheet) {
    purchaseSheet = std::move(sheet);
}

void SetLocalStoreMode(LocalStoreMode newMode) {
    mode = newMode;
}

} // namespace platform
