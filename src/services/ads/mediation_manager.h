#pragma once

#include <string>

namespace game {

/// What the ad service needs of the controller that talks to the ad source.
class IMediationManager {
public:
    virtual ~IMediationManager() = default;

    virtual void Init() = 0;
    virtual bool IsLoadInterstitial() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsLoadRewardedAd() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool ShowBanner() = 0;
    /// While suspended, the strips at the foot of the screen (the banner and the rectangle) are put away
    /// whatever is asked of them; afterwards those that are wanted come back.
    virtual void SuspendStrips(bool suspended) = 0;
    /// The next interstitial stands in for a rewarded video and pays when it is dismissed.
    virtual void SetInterBackup() = 0;
    /// Shows the app-open ad, or loads one.
    virtual void ShowAOAIfReady() = 0;
};

} // namespace game
