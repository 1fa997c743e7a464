/*
 * Declares the abstract contracts between the game and its ad and promotion services, with the
 * enums and callback types that they share. A service derives from ISdkService and is registered
 * with an IServiceManager under a ServiceType, after which callers work with it through its own
 * interface. Show, hide and load requests go down through virtual calls, and later happenings such
 * as opening, closing or a reward come back through std::function callbacks. Nothing here holds
 * state, so how a request is carried out is left to the implementing class.
 */
#pragma once

// The interfaces of the services that the registry can hold.

#include <functional>
#include <string>

namespace game {

// The kind does not carry the interface type. Registration takes a plain ISdkService, so a
// registry with typed pointers, such as SdkManager, has to convert to the interface that fits the
// kind.
enum class ServiceType {
    SDK_MANAGER,
    ADVERTISEMENT,
    BUBBLE_ADVERTISEMENT,
    MORE_GAME,
    AUTHENTICATION,
    LEADERBOARD,
    PAYMENT,
    REMOTE_DATA,
    PLAYER_DATA,
    TRACKING,
    LOCATION,
};

/// What became of a rewarded request. The reward itself comes later, and only if the ad is watched.
enum class RewardAdStatus {
    NoInternet,
    ShowVideoReward,
    ShowInterstitialReward,
    NoVideoNoInterstitialReward
};

using AdCallback = std::function<void()>;
/// Always called with 1.
using RewardCallback = std::function<void(int)>;
using LoadFailedCallback = std::function<void(int code, const std::string& message)>;

class ISdkService {
public:
    // Virtual, so that deleting a service through a base pointer runs the destructor of the real
    // class.
    virtual ~ISdkService() = default;
};

class IServiceManager {
public:
    virtual ~IServiceManager() = default;

    // The service is passed as a raw pointer, which transfers no ownership by itself. Whoever owns
    // the service must unregister it before destroying it, or the registry is left with a dangling
    // pointer.
    virtual void RegisterService(ServiceType serviceType, ISdkService* service) = 0;
    virtual void UnregisterService(ServiceType serviceType, ISdkService* service) = 0;
};

/// Full-screen ads and the banner. An `adsId` is a value of `AdEnums::ShowType`.
class IAdsManager : public ISdkService {
public:
    // An AdCallback or RewardCallback may be empty, and calling an empty std::function throws
    // std::bad_function_call, so an implementation has to test each one before the call.
    virtual void RegisterInterstitialListener(AdCallback onOpened, AdCallback onClosed,
                                              AdCallback onLeavingApplication,
                                              RewardCallback onGetReward) = 0;
    virtual void LoadInterstitial(int adsId, bool isRefresh) = 0;
    virtual bool ShowInterstitial(const std::string& placement, int adsId) = 0;
    // Takes the same four callbacks as RegisterInterstitialListener, but along with the request. A
    // class that overrides just one of the two overloads hides the other from callers that use the
    // class type directly.
    virtual bool ShowInterstitial(const std::string& placement, int adsId, AdCallback onOpened,
                                  AdCallback onClosed, AdCallback onLeavingApplication,
                                  RewardCallback onGetReward) = 0;
    virtual bool HideInterstitial(int adsId) = 0;
    virtual bool IsInterstitialLoaded(int adsId) = 0;
    virtual bool OnBack() = 0;
    // The default for isAutoLog is taken from the static type at the call, so a different default
    // in an overriding class has no effect on calls made through this interface.
    virtual RewardAdStatus ShowAdsReward(RewardCallback onRewarded, const std::string& placement,
                                         bool isAutoLog = true) = 0;
    virtual void RegisterBannerListener(AdCallback onOpened, AdCallback onClosed,
                                        AdCallback onLeavingApplication) = 0;
    virtual bool ShowBanner(int bannerId) = 0;
    virtual bool HideBanner(int bannerId) = 0;
    virtual int GetBannerWidth() = 0;
    virtual int GetBannerHeight() = 0;
};

/// A wall of other games.
class IMoreGamesManager : public ISdkService {
public:
    virtual void RegisterListener(AdCallback onLoaded, LoadFailedCallback onFailedToLoad, AdCallback onOpened,
                                  AdCallback onClosed, AdCallback onLeavingApplication,
                                  RewardCallback onGetReward) = 0;
    virtual void LoadMoreGames(int offset, int limit, bool isRefresh) = 0;
    virtual bool ShowMoreGames() = 0;
    virtual bool HideMoreGames() = 0;
    virtual bool IsMoreGamesShowing() = 0;
    virtual bool IsMoreGamesLoading() = 0;
    virtual bool OnBack() = 0;
};

/// A small ad that floats over the game.
class IBubbleAdManager : public ISdkService {
public:
    virtual void RegisterListener(AdCallback onLoaded, LoadFailedCallback onFailedToLoad, AdCallback onOpened,
                                  AdCallback onClosed, AdCallback onLeavingApplication) = 0;
    virtual void LoadBubbleAd(bool isRefresh) = 0;
    virtual bool ShowBubbleAd() = 0;
    virtual bool HideBubbleAd() = 0;
    virtual bool IsBubbleAdShowing() = 0;
    virtual bool IsBubbleAdLoading() = 0;
    virtual bool OnBack() = 0;
};

} // namespace game
