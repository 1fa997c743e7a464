#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class ElementPackIap;

/// Sells time without ads: two packs, and ten minutes for gold.
class UINoAds final : public UICanvas {
public:
    UINoAds();

    static bool IsGoldOffered();

    using UICanvas::Show;
    void Show();

private:
    void OnCreate() override;
    void BuyWithGold();

    Ref<ElementPackIap> btnPurchase;
    Ref<ElementPackIap> btnNoAdPremium;
    /// The gold offer and its button.
    Ref<Object> videoSection;
    Ref<Button> btnVideo;
    Ref<Button> btnExit;
};

} // namespace game
