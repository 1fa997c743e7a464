#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "platform/services/ads.h"
#include "services/ads/mediation_manager.h"

namespace game {

class AdManager;

/// The formats to set up, as flags.
struct TypeAdsMediation {
    enum : unsigned { Inter = 1, Banner = 2, Reward = 4, Inter_Reward = 8, MRec = 16 };
};

/// Keeps one ad of each format loaded, pays rewards through the ad service and reports every impression.
class MediationController final : public Component, public IMediationManager {
public:
    explicit MediationController(AdManager& adsManager) : adsManager(adsManager) {}

    void Init() override;

    bool IsLoadInterstitial() override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    void SetInterBackup() override { isBackupInterAds = true; }

    bool IsLoadRewardedAd() override;
    void LoadRewardedAd() override;
    void ShowRewardedAd(const std::string& placement) override;

    bool IsRewardedInterstitialAdReady();
    void LoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd(const std::string& placeId);

    bool ShowBanner() override;
    void HideBanner() override;
    void SuspendStrips(bool suspended) override;
    void ToggleBannerVisibility();
    void ShowMRecVisibility(bool state);
    void ToggleMRecVisibility() { ShowMRecVisibility(!isMRecShowing); }

    void InitAOA();
    void ShowAOAIfReady() override;

    unsigned TypeAdsUse = TypeAdsMediation::Inter | TypeAdsMediation::Banner | TypeAdsMediation::Reward;

private:
    using AdKind = platform::AdKind;
    using AdEvent = platform::AdEvent;
    using AdInfo = platform::AdInfo;
    using Handler = void (MediationController::*)(AdEvent, const AdInfo&);

    void OnSdkInitialized();
    void SetUp(AdKind kind, Handler handler);
    /// Sets interstitials up, and so loads one, unless it is done already or the player has no ads.
    void SetUpInterstitialOnceAdsShow();
    void Load(AdKind kind);
    void ShowIfReady(AdKind kind, const std::string& placement);
    void KeepLoaded(AdKind kind, AdEvent event, int& retryAttempt);
    void PayReward();

    void OnInterstitial(AdEvent event, const AdInfo& info);
    void OnRewarded(AdEvent event, const AdInfo& info);
    void OnRewardedInterstitial(AdEvent event, const AdInfo& info);
    void OnBanner(AdEvent event, const AdInfo& info);
    void OnMRec(AdEvent event, const AdInfo& info);
    void OnAppOpen(AdEvent event, const AdInfo& info);

    AdManager& adsManager;
    bool isInitialized = false;
    /// Interstitials are loaded only once their handlers are there, and never while a player who started the
    /// run with no ads still has them: none may be shown to them.
    bool isInterstitialSetUp = false;
    bool isBackupInterAds = false;
    bool isBannerShowing = false;
    /// Asked to show, whether or not a suspension keeps it away.
    bool isBannerWanted = false;
    bool isMRecShowing = false;
    bool areStripsSuspended = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
};

} // namespace game
