/*
 * Connects the pack catalogue to the platform store and carries a purchase from request to
 * acknowledgement. On creation it hands the store its products and three callbacks; once the store
 * is ready, prices are filled in and PurchaseProduct starts to accept requests. A completed
 * purchase is granted, shown, recorded through the waiting button or directly, and then
 * acknowledged. The flag purchaseInProgress admits one request at a time, and both outcomes clear
 * it. A pack's IdPack value is also its index in productList, on which all lookups between the two
 * rely.
 */
#include "services/shop/iap_controller.h"

#include <algorithm>

#include "screens/router/ui_controller.h"
#include "services/shop/purchase_record.h"
#include "services/while_alive.h"

namespace game {
namespace {

using platform::Store;

// Adds the gifts paid at once to the first daily instalment, since both arrive on the day of
// purchase. With 80 TOKEN and a DAILY_EXTRA of 20 the result is 100, whatever the duration of the
// daily gift.
int SumOf(const InfoPackage& pack, TypeGift atOnce, TypeGift daily) {
    int sum = 0;
    for (const DataElementGift& gift : pack.listRewardPack) {
        if (gift.type == atOnce || gift.type == daily) sum += gift.amount;
    }
    return sum;
}

/// The tokens that a pack pays on the day it is bought.
InfoPackage TokensOf(const InfoPackage& pack) {
    InfoPackage tokens{
        .listRewardPack = {
            {TypeGift::TOKEN, SumOf(pack, TypeGift::TOKEN, TypeGift::DAILY_EXTRA)},
            {TypeGift::SEMI_TOKEN, SumOf(pack, TypeGift::SEMI_TOKEN, TypeGift::DAILY_EXTRA_SEMI)}}};
    // Drops a currency that the pack lacks, so it gets no cell showing 0. If both go, the list is
    // empty and ShowRewards opens no popup.
    std::erase_if(tokens.listRewardPack, [](const DataElementGift& gift) { return gift.amount <= 0; });
    LogInfo("Tokens to show: {}", tokens.listRewardPack.size());
    return tokens;
}

void ShowRewards(IdPack id, const InfoPackage& pack) {
    const auto open = [](const InfoPackage& shown, bool isForceOpen) {
        if (!shown.listRewardPack.empty()) Screens().OpenPopupOpenChest(shown, isForceOpen);
    };
    // Only decides what is displayed; the gifts are granted by then. The first group shows just
    // its tokens, the second opens nothing here, and any other pack shows its full contents.
    switch (id) {
        case IdPack::VIP_30:
        case IdPack::VIP_7:
        case IdPack::VIP_3:
        case IdPack::STARTER_PACK:
            return open(TokensOf(pack), false);
        case IdPack::NO_ADS_DAY:
        case IdPack::PIG1:
        case IdPack::PIG2:
        case IdPack::PIG3:
        case IdPack::VALENTINE_PACK:
        case IdPack::BATTLE_PASS_PREMIUM:
        case IdPack::BATTLE_PASS_END_SEASON:
            return;
        default:
            return open(pack, true);
    }
}

} // namespace

IapController::IapController()
    : data(ShopCatalogue::Get().data), productList(ShopCatalogue::Get().productList) {
    // Gives each product an entry with the "?" price, so that buttons can look up any pack before
    // the store answers.
    for (size_t index = 0; index < productList.size(); ++index) DictInfoPricePack[IdPack(index)] = {};
}

void IapController::OnCreate() {
    std::vector<platform::StoreProduct> products;
    // Only packs with contents are offered to the store. The others in productList stay unknown to
    // it.
    for (const auto& [pack, contents] : data.dictInfoPackage) {
        const InAppProduct& product = productList.at(static_cast<size_t>(pack));
        products.push_back({product.productId, product.productType, contents.name, product.suggestedPrice});
    }
    Store().Initialize(
        std::move(products),
        {.onReady = WhileAlive(this, std::bind_front(&IapController::OnInitialized, this)),
         .onPurchased = WhileAlive(this, std::bind_front(&IapController::ProcessPurchase, this)),
         .onFailed = WhileAlive(this, std::bind_front(&IapController::OnPurchaseFailed, this))});
}

void IapController::OnInitialized() {
    isStoreReady = true;
    GetAllPricePackage();
}

void IapController::GetAllPricePackage() {
    for (auto& [pack, price] : DictInfoPricePack) {
        // A product that the store does not know keeps its "?" price.
        if (const auto* product = GetProductMetadata(productList[static_cast<size_t>(pack)].productId)) {
            price.Metadata = *product;
        }
    }
}

const platform::StoreProduct* IapController::GetProductMetadata(const std::string& productId) const {
    const platform::StoreProduct* product = Store().FindProduct(productId);
    if (!product) LogError("product null");
    return product;
}

bool IapController::PurchaseProduct(IdPack id) {
    // Each check returns before any state changes, so a refused request needs no undoing.
    if (purchaseInProgress) {
        LogInfo("Please wait, purchase in progress");
        return false;
    }
    if (!isStoreReady) {
        LogError("Purchasing is not initialized");
        return false;
    }
    if (!data.dictInfoPackage.contains(id)) {
        LogError("The pack {} holds nothing and is not for sale", EnumName(id));
        return false;
    }
    const std::string& productId = productList.at(static_cast<size_t>(id)).productId;
    if (!Store().FindProduct(productId)) {
        LogError("No product has id {}", productId);
        return false;
    }
    // Set before the store is called. If the store answered from inside Purchase, setting it
    // afterwards would overwrite the reset and block every later purchase.
    purchaseInProgress = true;
    Store().Purchase(productId);
    return true;
}

void IapController::ProcessPurchase(const std::string& productId) {
    LogInfo("Purchase OK: {}", productId);
    purchaseInProgress = false;
    const auto entry = std::ranges::find(productList, productId, &InAppProduct::productId);
    if (entry != productList.end()) {
        // Turns the position back into the pack: the entry at index 3 is IdPack(3). Reordering
        // productList without the enum would grant the wrong pack.
        const auto pack = IdPack(entry - productList.begin());
        // Granting comes before the event, because listeners such as the lose screen's revival
        // expect the gifts to be there.
        SetItemBuySuccessed(pack);
        if (EventPurchaseSuccess.IsEmpty()) {
            // A purchase from a run that was cut short has no button to finish it.
            RecordPurchase(pack);
        } else {
            EventPurchaseSuccess.Raise(pack, true);
        }
    }
    // Comes last, so a run that ends during the grant leaves the purchase unacknowledged.
    Store().Acknowledge(productId);
}

void IapController::OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason) {
    LogInfo("Purchase failed: {} {}", productId, EnumName(reason));
    // Frees the controller for the next request. EventPurchaseSuccess is not raised, so the button
    // hears nothing of a failure.
    purchaseInProgress = false;
}

void IapController::SetItemBuySuccessed(IdPack idPack) {
    LogInfo("buy Success iap");
    const auto entry = data.dictInfoPackage.find(idPack);
    if (entry == data.dictInfoPackage.end()) return;
    // All gifts are granted before the popup opens, so what the player gets does not depend on the
    // popup.
    for (const DataElementGift& gift : entry->second.listRewardPack) SetRewardPurchase(gift, "iap");
    ShowRewards(idPack, entry->second);
}

} // namespace game
