/*
 * Passes the game's requests for ads on to the mediation controller. A reward request picks a
 * video or, failing that, an interstitial, stores its callbacks in the listener fields and then
 * shows the ad, whose payment arrives through onGetReward. There is one set of these fields, so
 * each request replaces the callbacks of the one before. Asking whether a video or an interstitial
 * is loaded also starts a load when the answer is no, so a later try may succeed.
 */
#include "services/ads/ad_manager.h"

#include <stdexcept>

#include "core/flow/game_manager.h"
#include "core/util/debug_custom.h"
#include "engine/scene/scene.h"
#include "platform/services/reachability.h"
#include "services/ads/mediation_controller.h"
#include "services/ads/player_segmentation.h"
#include "services/analytics/analytics.h"
#include "services/registry/sdk_manager.h"

namespace game {
namespace {

Ref<AdManager> instance;

/// A paid ad also counts for the player's segment and puts off the next interstitial.
RewardCallback WrapReward(RewardCallback onRewarded, const std::string& placement, bool isVideo) {
    // Captures copies, since the ad can pay long after ShowAdsReward has returned and its
    // arguments are gone.
    return [=](int amount) {
        // With no callback nothing is counted either: no segment, no video event, no change to
        // cappedTime.
        if (!onRewarded) return;
        PlayerSegmentation::LogPlayerWatchVideo();
        if (isVideo) Analytics::LogEventWatchVideo(placement);
        if (GameManager* manager = GameManager::Instance()) manager->cappedTime = Clock::Now();
        onRewarded(amount);
    };
}

} // namespace

AdManager::AdManager() : mediation(&object.CreateChild("Mediation").Add<MediationController>(*this)) {}

AdManager* AdManager::Instance() {
    return instance;
}

void AdManager::OnCreate() {
    // A second manager, as when a scene that holds one loads again, goes before it can register or
    // replace the first.
    if (instance) return object.Destroy();
    SdkManager::Instance()->RegisterService(ServiceType::ADVERTISEMENT, this);
    instance = this;
    KeepAcrossLoads(object);
}

void AdManager::OnDestroy() {
    SdkManager::Instance()->UnregisterService(ServiceType::ADVERTISEMENT, this);
}

void AdManager::Init() {
    mediation->Init();
}

RewardAdStatus AdManager::ShowAdsReward(RewardCallback onRewarded, const std::string& placement,
                                        bool isAutoLog) {
    const auto log = [isAutoLog](const char* event) {
        if (isAutoLog) Analytics::LogEventByName(event);
    };
    if (!platform::IsNetworkReachable()) {
        log("Monetize_reward_no_internet");
        log("Monetize_interstitial_no_internet");
        return RewardAdStatus::NoInternet;
    }
    // Settled once, because the kind of ad shown, the events logged for it and the status returned
    // must agree.
    const bool isVideo = IsReady();
    if (!isVideo) {
        log("Monetize_no_reward");
        if (!mediation->IsLoadInterstitial()) {
            log("Monetize_no_interstitial_is");
            log("Monetize_no_reward_no_interstitial");
            return RewardAdStatus::NoVideoNoInterstitialReward;
        }
        mediation->SetInterBackup();
    }
    // The result can be dropped: either way, the ad chosen has just been reported as loaded.
    ShowInterstitial(placement, isVideo ? AdEnums::VIDEO_REWARD : AdEnums::INTERSTITIAL, {}, {}, {},
                     WrapReward(std::move(onRewarded), placement, isVideo));
    return isVideo ? RewardAdStatus::ShowVideoReward : RewardAdStatus::ShowInterstitialReward;
}

bool AdManager::IsReady() {
    if (mediation->IsLoadRewardedAd()) return true;
    mediation->LoadInterstitial();
    return false;
}

void AdManager::RegisterInterstitialListener(AdCallback opened, AdCallback closed,
                                             AdCallback leavingApplication, RewardCallback getReward) {
    // Empty callbacks are stored as well, so a request that passes {} clears the listeners of an
    // earlier one.
    onOpening = std::move(opened);
    onClosed = std::move(closed);
    onLeavingApplication = std::move(leavingApplication);
    onGetReward = std::move(getReward);
}

bool AdManager::IsInterstitialLoaded(int adsId) {
    switch (adsId) {
        case AdEnums::VIDEO_REWARD:
            if (mediation->IsLoadRewardedAd()) return true;
            mediation->LoadRewardedAd();
            return false;
        case AdEnums::INTERSTITIAL:
            if (mediation->IsLoadInterstitial()) return true;
            mediation->LoadInterstitial();
            return false;
        // There is no ad to wait for, so the close is reported at once and whoever waits for it
        // can go on. Merely asking with NO_AD therefore runs onClosed.
        case AdEnums::NO_AD:
            if (onClosed) onClosed();
            return true;
        default:
            return false;
    }
}

bool AdManager::ShowInterstitial(const std::string& placement, int adsId) {
    if (!IsInterstitialLoaded(adsId)) {
        Analytics::LogEventByName("Monetize_no_interstitial_is");
        return false;
    }
    // NO_AD matches neither line: it shows nothing, yet counts as a success.
    if (adsId == AdEnums::VIDEO_REWARD) mediation->ShowRewardedAd(placement);
    if (adsId == AdEnums::INTERSTITIAL) mediation->ShowInterstitial(placement);
    return true;
}

bool AdManager::ShowInterstitial(const std::string& placement, int adsId, AdCallback opened,
                                 AdCallback closed, AdCallback leavingApplication, RewardCallback getReward) {
    // The listeners have to be in place before the ad starts, or its first events would reach
    // those of the previous request.
    SdkManager::Instance()->AdsManager()->RegisterInterstitialListener(
        std::move(opened), std::move(closed), std::move(leavingApplication), std::move(getReward));
    return ShowInterstitial(placement, adsId);
}

void AdManager::ShowAOA() {
    mediation->ShowAOAIfReady();
}

// An exception derived from std::exception costs only the banner: it is logged and the caller gets
// false.
bool AdManager::ShowBanner(int) {
    try {
        return mediation->ShowBanner();
    } catch (const std::exception& error) {
        DebugCustom::Log(error.what());
        return false;
    }
}

bool AdManager::HideBanner(int) {
    mediation->HideBanner();
    return true;
}

void AdManager::SuspendBanner(bool suspended) {
    // A count rather than a flag, so that holders may overlap: two suspensions and one release
    // leave 1, and the banner stays away. The floor of 0 keeps a surplus release from cancelling
    // out the next suspension.
    bannerSuspensions = std::max(bannerSuspensions + (suspended ? 1 : -1), 0);
    mediation->SuspendStrips(bannerSuspensions > 0);
}

void AdManager::LoadInterstitial(int, bool) {
    throw std::logic_error("AdManager::LoadInterstitial is not implemented");
}

bool AdManager::OnBack() {
    throw std::logic_error("AdManager::OnBack is not implemented");
}

} // namespace game
