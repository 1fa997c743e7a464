#pragma once

#include "core/prelude.h"
#include "engine/scene/ref.h"
#include "services/registry/sdk_services.h"

namespace game {

/// The ad service as screens use it.
class PellinoAdManager {
public:
    static void Init();

    /// Shows a rewarded ad, or a toast that says why there is none. `onRewarded` runs when the ad has been
    /// watched, and never otherwise.
    static RewardAdStatus ShowAdsReward(RewardCallback onRewarded, const std::string& placement,
                                        bool isAutoLog = true);
    /// The same, with a reward that is dropped if its owner is gone by then.
    static RewardAdStatus ShowAdsReward(OwnerRef owner, std::function<void()> onRewarded,
                                        const std::string& placement);

    /// Unpaced; `InterIngame` shows the paced ones.
    static void ShowInterstitial(const std::string& placement);

    /// Tells the layouts that the banner may have come or gone.
    static void LoadBannerAds(bool isCollapBanner = false);

    /// Adds to the time without ads, counting from now if it has run out, and takes the banner away.
    static void ExtendNoAds(TimeSpan extra);

    static inline bool IsCollapBanner = false;
};

} // namespace game
