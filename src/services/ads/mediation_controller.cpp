/*
 * Runs the mediated ad formats chosen in TypeAdsUse. Init starts the SDK, whose callback gives
 * each chosen format a listener and a first load; from then on the events drive everything. The
 * full-screen formats share KeepLoaded, which loads the next ad after a dismissal or failure, and
 * pay through the callback held by the ad service. The banner and the rectangle instead record
 * what is wanted, so that a suspension can hide them and later restore them.
 */
#include "services/ads/mediation_controller.h"

#include "core/player/player_data_manager.h"
#include "core/statistics/statistic.h"
#include "core/util/saturate.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_revenue_ads.h"
#include "services/while_alive.h"

namespace game {
namespace {

using platform::MediatedAds;

/// A failed load is tried again after 2, 4, 8 and at most 2^6 seconds.
constexpr int kLongestBackOffExponent = 6;

void ReportRevenue(const platform::AdInfo& info, std::string format) {
    AnalyticsRevenueAds::SendEvent({.CountryCode = MediatedAds().CountryCode(),
                                    .NetworkName = info.networkName,
                                    .AdUnitIdentifier = info.unitId,
                                    .Placement = info.placement,
                                    .Revenue = info.revenue,
                                    .AdFormat = std::move(format)});
}

// The event name doubles as the only parameter, both as its key and as its value.
void ReportImpression(const std::string& event) {
    platform::Attribution().SendEvent(event, {{event, event}});
}

// Called for each RevenuePaid event that reaches OnInterstitial, which includes those OnMRec
// passes on, so rectangles add to this count too.
void CountInterstitial() {
    const int count = SaturatingAdd(PlayerDataManager::GetNumberShowInter(), 1);
    PlayerDataManager::SetNumberShowInter(count);
    // Milestones are sent at 30, 35, 40 and so on; 29 is too low and 31 is not a multiple of 5.
    if (count >= 30 && count % 5 == 0) {
        platform::Attribution().SendEvent(fmt::format("inter_ads_{}", count), {{"ads", "inter_ads"}});
    }
}

} // namespace

void MediationController::Init() {
    // WhileAlive ties the callback to this component, as the SDK may answer after it is gone.
    MediatedAds().Initialize(platform::GetSetting("MediationSdkKey"), platform::Attribution().DeviceId(),
                             WhileAlive(this, [this] { OnSdkInitialized(); }));
}

void MediationController::OnSdkInitialized() {
    LogInfo("The ad source is ready");
    // This must come before the set-up calls below, because Load does nothing while the flag is
    // down and the first ads would not be requested.
    isInitialized = true;
    // A player who buys no ads later in the run keeps them, as a stand-in for a missing video.
    SetUpInterstitialOnceAdsShow();
    if (TypeAdsUse & TypeAdsMediation::Reward) SetUp(AdKind::Rewarded, &MediationController::OnRewarded);
    if (TypeAdsUse & TypeAdsMediation::Inter_Reward) {
        SetUp(AdKind::RewardedInterstitial, &MediationController::OnRewardedInterstitial);
    }
    if ((TypeAdsUse & TypeAdsMediation::Banner) && !PlayerDataManager::IsNoAds()) {
        SetUp(AdKind::Banner, &MediationController::OnBanner);
        ShowBanner();
    }
    if (TypeAdsUse & TypeAdsMediation::MRec) SetUp(AdKind::MediumRectangle, &MediationController::OnMRec);
}

// Registers the listener first and loads second, so that no event of the first load is missed.
// Before the SDK is ready only the listener is registered, since Load then returns without a
// request.
void MediationController::SetUp(AdKind kind, Handler handler) {
    MediatedAds().SetListener(kind, WhileAlive(this, [=, this](AdEvent event, const AdInfo& info) {
                                  LogInfo("{} ad: {} {}", EnumName(kind), EnumName(event), info.error);
                                  (this->*handler)(event, info);
                              }));
    Load(kind);
}

void MediationController::Load(AdKind kind) {
    if (isInitialized)
        MediatedAds().Load(kind, {.unitId = platform::GetSetting(EnumName(kind) + "AdUnitId")});
}

// Does nothing when no ad is ready, and does not start a load either. Callers that need to know
// must ask the matching readiness method first.
void MediationController::ShowIfReady(AdKind kind, const std::string& placement) {
    if (!MediatedAds().IsReady(kind)) return;
    // Coming back from this ad is not a return to the app.
    Statistic::IsShowAOA = false;
    MediatedAds().Show(kind, placement);
}

// Each full-screen format passes in its own retry counter, so failures of one do not lengthen the
// wait of another.
void MediationController::KeepLoaded(AdKind kind, AdEvent event, int& retryAttempt) {
    if (event == AdEvent::Loaded) retryAttempt = 0;
    if (event == AdEvent::LoadFailed) {
        // The counter is raised before it is used, so the first failure waits 1 << 1 = 2 seconds.
        // It goes on growing, but the exponent is capped: the sixth failure waits 64 seconds, and
        // so does the seventh.
        const int seconds = 1 << std::min(++retryAttempt, kLongestBackOffExponent);
        AfterUnscaled(static_cast<float>(seconds), [this, kind] { Load(kind); });
    }
    if (event == AdEvent::DisplayFailed || event == AdEvent::Dismissed) {
        Load(kind);
        // Undoes what ShowIfReady set. Both ways an ad can end must pass here, or the app-open
        // flag would stay down after the ad.
        Statistic::IsShowAOA = true;
    }
}

void MediationController::PayReward() {
    // A copy, because the reward may ask for another ad and so replace the slot.
    if (const RewardCallback reward = adsManager.onGetReward) reward(1);
}

void MediationController::OnInterstitial(AdEvent event, const AdInfo& info) {
    KeepLoaded(AdKind::Interstitial, event, interstitialRetryAttempt);
    if (event == AdEvent::Clicked) interstitialRetryAttempt = 0;
    if (event == AdEvent::Displayed) ReportImpression("event_interstitial_ad_impression");
    if (event == AdEvent::DisplayFailed) isBackupInterAds = false;
    // The exchange runs only on Dismissed, thanks to the short circuit, and lowers the mark before
    // paying. So each SetInterBackup pays at most once, and a mark set again from inside the
    // reward survives.
    if (event == AdEvent::Dismissed && std::exchange(isBackupInterAds, false)) PayReward();
    if (event == AdEvent::RevenuePaid) {
        ReportRevenue(info, "interstitial");
        CountInterstitial();
    }
}

void MediationController::OnRewarded(AdEvent event, const AdInfo& info) {
    KeepLoaded(AdKind::Rewarded, event, rewardedRetryAttempt);
    if (event == AdEvent::Displayed) ReportImpression("event_reward_ad_impression");
    if (event == AdEvent::Rewarded) PayReward();
    if (event == AdEvent::RevenuePaid) ReportRevenue(info, "video_reward");
}

void MediationController::OnRewardedInterstitial(AdEvent event, const AdInfo&) {
    KeepLoaded(AdKind::RewardedInterstitial, event, rewardedInterstitialRetryAttempt);
    if (event == AdEvent::Rewarded) PayReward();
}

void MediationController::OnBanner(AdEvent event, const AdInfo& info) {
    if (event == AdEvent::RevenuePaid) ReportRevenue(info, "banner");
}

void MediationController::OnMRec(AdEvent event, const AdInfo& info) {
    // A rectangle's revenue is booked as an interstitial's.
    if (event == AdEvent::RevenuePaid) OnInterstitial(event, info);
}

// App-open ads do not go through KeepLoaded: a failed load has no timed retry, and the next
// ShowAOAIfReady call that finds no ad requests one.
void MediationController::OnAppOpen(AdEvent event, const AdInfo& info) {
    if (event == AdEvent::Dismissed) Load(AdKind::AppOpen);
    if (event == AdEvent::RevenuePaid) ReportRevenue(info, "");
}

bool MediationController::IsLoadInterstitial() {
    return MediatedAds().IsReady(AdKind::Interstitial);
}

// Reached from SDK start and from LoadInterstitial, so every condition is checked anew on each
// call. When one fails the flag stays down, and a later call can still complete the set-up.
void MediationController::SetUpInterstitialOnceAdsShow() {
    if (isInterstitialSetUp || !isInitialized || !(TypeAdsUse & TypeAdsMediation::Inter) ||
        PlayerDataManager::IsNoAds())
        return;
    isInterstitialSetUp = true;
    SetUp(AdKind::Interstitial, &MediationController::OnInterstitial);
}

void MediationController::LoadInterstitial() {
    // No ads may have run out since the start: from then on interstitials are loaded as for anyone.
    if (!isInterstitialSetUp) return SetUpInterstitialOnceAdsShow();
    Load(AdKind::Interstitial);
}

void MediationController::ShowInterstitial(const std::string& placement) {
    ShowIfReady(AdKind::Interstitial, placement);
}

bool MediationController::IsLoadRewardedAd() {
    return MediatedAds().IsReady(AdKind::Rewarded);
}

void MediationController::LoadRewardedAd() {
    Load(AdKind::Rewarded);
}

void MediationController::ShowRewardedAd(const std::string& placement) {
    ShowIfReady(AdKind::Rewarded, placement);
}

bool MediationController::IsRewardedInterstitialAdReady() {
    return MediatedAds().IsReady(AdKind::RewardedInterstitial);
}

void MediationController::LoadRewardedInterstitialAd() {
    if (!IsRewardedInterstitialAdReady()) Load(AdKind::RewardedInterstitial);
}

void MediationController::ShowRewardedInterstitialAd(const std::string& placeId) {
    ShowIfReady(AdKind::RewardedInterstitial, placeId);
}

// Records the wish even during a suspension, when nothing appears until SuspendStrips(false). The
// result is true in either case, so it does not tell whether the banner is visible.
bool MediationController::ShowBanner() {
    isBannerWanted = true;
    if (!areStripsSuspended) MediatedAds().Show(AdKind::Banner, "");
    return true;
}

void MediationController::HideBanner() {
    // Clearing the wish also keeps the end of a suspension from bringing the banner back.
    isBannerWanted = false;
    MediatedAds().Hide(AdKind::Banner);
}

// The state is a flag and not a count: repeated calls with the same value are ignored, and the
// first false ends the suspension however many times true was passed. The wishes themselves are
// left untouched, which is how the right strips return.
void MediationController::SuspendStrips(bool suspended) {
    if (std::exchange(areStripsSuspended, suspended) == suspended) return;
    if (suspended) {
        if (isBannerWanted) MediatedAds().Hide(AdKind::Banner);
        if (isMRecShowing) MediatedAds().Hide(AdKind::MediumRectangle);
        return;
    }
    if (isBannerWanted) MediatedAds().Show(AdKind::Banner, "");
    if (isMRecShowing) MediatedAds().Show(AdKind::MediumRectangle, "");
}

void MediationController::ToggleBannerVisibility() {
    isBannerShowing = !isBannerShowing;
    if (isBannerShowing) {
        ShowBanner();
    } else {
        HideBanner();
    }
}

void MediationController::ShowMRecVisibility(bool state) {
    // The wish is stored before the suspension is considered, so a rectangle asked for while
    // suspended stays hidden now and appears on resume.
    isMRecShowing = state;
    if (isMRecShowing && !areStripsSuspended) {
        MediatedAds().Show(AdKind::MediumRectangle, "");
    } else {
        MediatedAds().Hide(AdKind::MediumRectangle);
    }
}

// Not part of OnSdkInitialized, so a caller has to invoke this for app-open events to reach
// OnAppOpen.
void MediationController::InitAOA() {
    SetUp(AdKind::AppOpen, &MediationController::OnAppOpen);
}

void MediationController::ShowAOAIfReady() {
    if (MediatedAds().IsReady(AdKind::AppOpen)) {
        MediatedAds().Show(AdKind::AppOpen, "");
    } else {
        Load(AdKind::AppOpen);
    }
}

} // namespace game
