/*
 * Connects the platform's local ad, consent and store services to the screens that draw them. The
 * hooks set in `OnCreate` hold this object's address, so `OnDestroy` has to take back all three.
 */
#include "services/local/local_service_screens.h"

#include "platform/services/local/local_consent.h"
#include "platform/services/local/local_store.h"
#include "services/local/ad_card.h"
#include "services/local/consent_form.h"
#include "services/local/purchase_sheet.h"
#include "services/local/tip_strip.h"

namespace game {

using platform::AdKind;

void LocalServiceScreens::OnCreate() {
    platform::SetAdPresenter(this);
    platform::SetConsentForm(
        [this](std::function<void(bool)> answer) { consentForm->Ask(std::move(answer)); });
    platform::SetPurchaseSheet(
        [this](const platform::StoreProduct& product, std::function<void(bool)> answer) {
            // The sheet is filled before `Ask` shows it, so it does not appear with the previous
            // product.
            purchaseSheet->SetProduct(product);
            purchaseSheet->Ask(std::move(answer));
        });
}

void LocalServiceScreens::OnDestroy() {
    platform::SetAdPresenter(nullptr);
    platform::SetConsentForm({});
    platform::SetPurchaseSheet({});
}

void LocalServiceScreens::ShowCard(AdKind kind, std::function<void(bool)> closed) {
    // Both rewarded kinds pay; any other kind gets the shorter card.
    adCard->Play(kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial, std::move(closed));
}

void LocalServiceScreens::SetStripVisible(AdKind, bool visible) {
    if (!banner) {
        banner = AddChild<TipStrip>(LayerRoot(ScreenLayer::Service), "Banner");
        banner->object.SetSiblingIndex(0);
    }
    // With the banner and the rectangle both shown the count is 2, and hiding one leaves 1, so the
    // strip and its inset stay. Every hide must match an earlier show, or the count falls below
    // zero and the next show has no effect.
    stripUsers += visible ? 1 : -1;
    banner->object.SetActive(stripUsers > 0);
    SetBottomInset(stripUsers > 0 ? TipStrip::kHeight : 0);
}

} // namespace game
