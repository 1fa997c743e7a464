#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace game {

/// A bottom banner from the direct ad source, for a build that prefers it to the mediated one.
class CollapsibleBannerController final : public Component {
public:
    /// The one created last.
    static CollapsibleBannerController* Instance();

    /// The banner shows as soon as it is loaded.
    void LoadBannerAd();
    void ShowBanner();
    void HideBanner();
    void DestroyBannerView();

private:
    void OnCreate() override;

    bool hasBannerView = false;
};

} // namespace game
