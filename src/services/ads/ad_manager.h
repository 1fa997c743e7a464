#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "services/ads/ad_enums.h"
#include "services/registry/sdk_services.h"

namespace game {

class IMediationManager;

/// The game's one ad service. It outlives scene loads and drives the mediation controller on its first
/// child. Screens usually go through `PellinoAdManager`, which also tells the player when nothing can play.
class AdManager final : public Component, public IAdsManager {
public:
    AdManager();

    static AdManager* Instance();

    /// Once consent is settled. Until the controller is ready, no ad counts as loaded.
    void Init();
    IMediationManager& Mediation() const { return *mediation; }

    /// Shows a video, or else an interstitial that pays the same reward. Only the latest request can be paid.
    RewardAdStatus ShowAdsReward(RewardCallback onRewarded, const std::string& placement,
                                 bool isAutoLog = true) override;
    /// Whether a video is loaded; if not, asks for an interstitial to stand in.
    bool IsReady();

    void RegisterInterstitialListener(AdCallback opened, AdCallback closed, AdCallback leavingApplication,
                                      RewardCallback getReward) override;
    /// Asks for a load when the answer is no.
    bool IsInterstitialLoaded(int adsId) override;
    bool ShowInterstitial(const std::string& placement, int adsId) override;
    bool ShowInterstitial(const std::string& placement, int adsId, AdCallback opened, AdCallback closed,
                          AdCallback leavingApplication, RewardCallback getReward) override;
    bool HideInterstitial(int) override { return false; }
    void ShowAOA();

    void RegisterBannerListener(AdCallback, AdCallback, AdCallback) override {}
    bool ShowBanner(int bannerId) override;
    bool HideBanner(int bannerId) override;
    /// Puts the banner away while any caller holds it suspended, as a town or an arena does; it comes back
    /// as it was when the last lets go.
    void SuspendBanner(bool suspended);
    int GetBannerWidth() override { return 1; }
    int GetBannerHeight() override { return 1; }

    // Not supported: these throw std::logic_error.
    void LoadInterstitial(int adsId, bool isRefresh) override;
    bool OnBack() override;

    AdCallback onLoaded;
    std::function<void(const std::string&)> onFailedToLoad;
    AdCallback onOpening;
    AdCallback onClosed;
    AdCallback onLeavingApplication;
    /// Raised by the controller when an ad pays.
    RewardCallback onGetReward;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// A component of the first child, so it lives as long as this.
    IMediationManager* mediation;
    int bannerSuspensions = 0;
};

} // namespace game
