#pragma once

#include "platform/services/ads.h"

namespace game {

/// App-open ads from the direct ad source.
class AppOpenAdManager {
public:
    static AppOpenAdManager* Instance();

    bool IsAdAvailable() const;
    /// Replaces the ad that is held.
    void LoadAd();
    /// Without an ad it loads one for next time.
    void ShowAdIfAvailable();

    bool IsShowAds = true;
    bool isFirtShow = false;

private:
    void OnAdEvent(platform::AdEvent event, const platform::AdInfo& info);

    bool isShowingAd = false;
};

} // namespace game
