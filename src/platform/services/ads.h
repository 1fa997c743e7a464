#pragma once

#include <functional>
#include <string>

#include "platform/enum_names.h"

namespace platform {

NAMED_ENUM(AdKind, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, MediumRectangle);
NAMED_ENUM(AdEvent, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, Rewarded, Dismissed);

/// What is known of the ad that an event is about.
struct AdInfo {
    std::string unitId;
    std::string networkName;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
    /// Set with the two failures.
    std::string error;
};

using AdListener = std::function<void(AdEvent, const AdInfo&)>;

struct AdRequest {
    std::string unitId;
    /// A banner that may open larger and fold back to the bottom edge.
    bool collapsible = false;
};

/// A source of ads, holding at most one of each kind. A full-screen ad is used up by showing it. A banner
/// or a rectangle sits at the bottom centre of the screen until it is hidden.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(const std::string& key, const std::string& userId,
                            std::function<void()> done) = 0;
    virtual std::string CountryCode() const = 0;

    /// Replaces the kind's listener.
    virtual void SetListener(AdKind kind, AdListener listener) = 0;
    virtual void Load(AdKind kind, const AdRequest& request) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind, const std::string& placement) = 0;
    virtual void Hide(AdKind kind) = 0;
    /// Hides and forgets the loaded ad.
    virtual void Discard(AdKind kind) = 0;
};

/// The source that chooses among ad networks, which serves every ad the game asks for.
AdService& MediatedAds();
/// One network reached directly, for collapsible banners and app-open ads.
AdService& DirectAds();

} // namespace platform
