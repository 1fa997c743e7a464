#pragma once

#include "platform/services/local/local_ads.h"
#include "screens/router/lazy_screen.h"

namespace game {

class AdCard;
class ConsentForm;
class PurchaseSheet;
class TipStrip;

/// Draws for the local ad, store and consent services what outside ones would bring with them.
class LocalServiceScreens final : public Component, platform::AdPresenter {
    void OnCreate() override;
    void OnDestroy() override;
    void ShowCard(platform::AdKind kind, std::function<void(bool completed)> closed) override;
    void SetStripVisible(platform::AdKind kind, bool visible) override;

    LazyScreen<AdCard> adCard{"AdCard", ScreenLayer::Service};
    LazyScreen<PurchaseSheet> purchaseSheet{"PurchaseSheet", ScreenLayer::Service};
    LazyScreen<ConsentForm> consentForm{"ConsentForm", ScreenLayer::Service};
    Ref<TipStrip> banner;
    /// The banner and the rectangle share the one strip.
    int stripUsers = 0;
};

} // namespace game
