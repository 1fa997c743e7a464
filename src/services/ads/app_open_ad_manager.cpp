/*
 * Keeps one direct app-open ad on hand and shows it on request. The ad's own events drive the
 * cycle: Displayed marks it as on screen, and Dismissed or DisplayFailed clears the mark and loads
 * the next. A failed load is only logged, so the next show request that finds no ad is what starts
 * another.
 */
#include "services/ads/app_open_ad_manager.h"

#include "core/player/player_data_manager.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics_revenue_ads.h"

namespace game {

using platform::AdEvent;
using platform::AdKind;
using platform::DirectAds;

AppOpenAdManager* AppOpenAdManager::Instance() {
    static AppOpenAdManager instance;
    return &instance;
}

bool AppOpenAdManager::IsAdAvailable() const {
    return DirectAds().IsReady(AdKind::AppOpen);
}

void AppOpenAdManager::LoadAd() {
    DirectAds().Discard(AdKind::AppOpen);
    LogInfo("Loading the app-open ad");
    // The listener is in place before the load starts, so even an immediate result reaches
    // OnAdEvent.
    DirectAds().SetListener(AdKind::AppOpen, std::bind_front(&AppOpenAdManager::OnAdEvent, this));
    DirectAds().Load(AdKind::AppOpen, {.unitId = platform::GetSetting("DirectAppOpenAdUnitId")});
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (PlayerDataManager::IsNoAds() || isShowingAd) return;
    if (!IsAdAvailable()) return LoadAd();
    isFirtShow = true;
    DirectAds().Show(AdKind::AppOpen, "");
}

void AppOpenAdManager::OnAdEvent(AdEvent event, const platform::AdInfo& info) {
    if (event == AdEvent::LoadFailed) return LogError("The app-open ad failed to load: {}", info.error);
    LogInfo("App-open ad: {} {}", EnumName(event), info.error);
    if (event == AdEvent::Displayed) isShowingAd = true;
    if (event == AdEvent::RevenuePaid) AnalyticsRevenueAds::SendEventRevenueAOA(info.revenue);
    if (event == AdEvent::Dismissed || event == AdEvent::DisplayFailed) {
        isShowingAd = false;
        LoadAd();
    }
}

} // namespace game
