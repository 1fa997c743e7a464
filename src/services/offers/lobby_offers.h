#pragma once

#include <vector>

#include "screens/kit/feature_button.h"

namespace game {

class ButtonLifeOffer;
class ButtonNoAds;
class ButtonPack;

/// One lobby button that folds out the no-ads, life, VIP and bundle offers toward the middle of the view.
class LobbyOffers final : public Placed<LobbyOffers> {
public:
    LobbyOffers();

    /// Folds the tray away.
    void Init();

private:
    void OnDisable() override { Init(); }
    void Toggle();

    Ref<Rect> tray;
    Ref<ButtonNoAds> btnNoAds;
    Ref<ButtonLifeOffer> btnLifeOffer;
    /// Of each series, only the first that is not bought yet is shown.
    std::vector<Ref<ButtonPack>> vipButtons;
    std::vector<Ref<ButtonPack>> bundleButtons;
};

} // namespace game
