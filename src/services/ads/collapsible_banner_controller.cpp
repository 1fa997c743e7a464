/*
 * Takes one direct banner through load, show, hide and destroy. The flag hasBannerView gates every
 * step: showing, hiding and destroying do nothing until LoadBannerAd has raised it, and
 * DestroyBannerView lowers it again. Ad events go to a free function, which needs no controller to
 * be alive.
 */
#include "services/ads/collapsible_banner_controller.h"

#include "core/player/player_data_manager.h"
#include "platform/services/ads.h"
#include "platform/storage/settings.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {
namespace {

using platform::AdEvent;
using platform::DirectAds;

constexpr auto kBanner = platform::AdKind::Banner;

Ref<CollapsibleBannerController> instance;

void OnBannerEvent(AdEvent event, const platform::AdInfo& info) {
    if (event == AdEvent::LoadFailed) {
        LogError("Banner view failed to load: {}", info.error);
        PellinoAdManager::LoadBannerAds();
    } else if (event == AdEvent::RevenuePaid) {
        // Revenue is logged in millionths, rounded to a whole number: 0.0025 is logged as 2500.
        LogInfo("Banner view paid {} {}.", std::llround(info.revenue * 1e6), "USD");
    } else {
        LogInfo("Banner view: {}", EnumName(event));
    }
}

} // namespace

CollapsibleBannerController* CollapsibleBannerController::Instance() {
    return instance;
}

void CollapsibleBannerController::OnCreate() {
    instance = this;
}

void CollapsibleBannerController::LoadBannerAd() {
    if (PlayerDataManager::IsNoAds()) return;
    LogInfo("Loading the banner view");
    // The flag goes up before the load has a result and a failure leaves it up, so further calls
    // stop here until DestroyBannerView clears it.
    if (std::exchange(hasBannerView, true)) return;
    DirectAds().SetListener(kBanner, OnBannerEvent);
    DirectAds().Load(kBanner,
                     {.unitId = platform::GetSetting("CollapsibleBannerAdUnitId"), .collapsible = true});
    ShowBanner();
}

void CollapsibleBannerController::ShowBanner() {
    if (!hasBannerView) return;
    LogInfo("Showing the banner view");
    DirectAds().Show(kBanner, "");
}

void CollapsibleBannerController::HideBanner() {
    if (!hasBannerView) return;
    LogInfo("Hiding the banner view");
    DirectAds().Hide(kBanner);
}

void CollapsibleBannerController::DestroyBannerView() {
    if (!std::exchange(hasBannerView, false)) return;
    LogInfo("Destroying the banner view");
    DirectAds().Discard(kBanner);
}

} // namespace game
