/*
 * Forwards ad requests from screens to AdManager and adds what concerns the player: pop-ups when
 * no video can be shown, the no-ads check for interstitials, and the extension of ad-free time. It
 * holds no ad state of its own.
 */
#include "services/ads/pellino_ad_manager.h"

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "screens/overlays/popup_dialog_canvas.h"
#include "services/ads/ad_manager.h"
#include "services/while_alive.h"

namespace game {

void PellinoAdManager::Init() {
    AdManager::Instance()->Init();
}

RewardAdStatus PellinoAdManager::ShowAdsReward(RewardCallback onRewarded, const std::string& placement,
                                               bool isAutoLog) {
    const RewardAdStatus status =
        AdManager::Instance()->ShowAdsReward(std::move(onRewarded), placement, isAutoLog);
    // Only these two results raise a pop-up; any other status reaches the caller silently.
    if (status == RewardAdStatus::NoVideoNoInterstitialReward)
        PopupDialogCanvas::Instance()->Show("No Video!");
    if (status == RewardAdStatus::NoInternet) PopupDialogCanvas::Instance()->Show("No Internet!");
    return status;
}

RewardAdStatus PellinoAdManager::ShowAdsReward(OwnerRef owner, std::function<void()> onRewarded,
                                               const std::string& placement) {
    // WhileAlive guards the callback with the owner, and the lambda drops the reward count that
    // the other overload passes.
    return ShowAdsReward(WhileAlive(owner, [onRewarded](int) { onRewarded(); }), placement);
}

void PellinoAdManager::ShowInterstitial(const std::string& placement) {
    if (!PlayerDataManager::IsNoAds())
        AdManager::Instance()->ShowInterstitial(placement, AdEnums::INTERSTITIAL);
}

void PellinoAdManager::LoadBannerAds(bool) {
    EventBroker::Instance()->EmitLoadBannerEvent();
}

void PellinoAdManager::ExtendNoAds(TimeSpan extra) {
    // Time left is kept: with 10 minutes remaining, 30 more give 40 from now. An expiry in the
    // past is replaced by the present, giving the full 30.
    PlayerDataManager::SetExpireNoAdsDate(std::max(PlayerDataManager::GetExpireNoAdsDate(), Clock::Now()) +
                                          extra);
    // The new expiry is stored before the event goes out, so a listener that reads it sees the
    // extended date.
    LoadBannerAds();
    if (AdManager* ads = AdManager::Instance()) ads->HideBanner(1);
}

} // namespace game
