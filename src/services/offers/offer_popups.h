#pragma once

// The popups that each sell one pack.

#include "core/rewards/reward_types.h"
#include "screens/base/ui_canvas_popup.h"

namespace game {

class ElementPackIap;

/// Unlimited lives for money, or one life for a video.
class PopUpLifeOffer final : public UICanvas {
public:
    PopUpLifeOffer();

    using UICanvas::Show;
    void Show();
    /// Hides it at once.
    void OnClickPurchase() { Show(false, true); }

private:
    void OnCreate() override;
    void GrantLife();

    Ref<ElementPackIap> btnPurchase;
    Ref<Button> btnVideo;
    Ref<Button> btnExit;
};

/// The lobby's offer of a long time without ads.
class PopupNoAdsBrox final : public UICanvas {
public:
    PopupNoAdsBrox();

    using UICanvas::Show;
    void Show();

private:
    Ref<ElementPackIap> btnPurchase;
};

/// The Halloween pack, with the time left of its sale.
class PopupHalloween final : public UICanvasPopup {
public:
    PopupHalloween();

    void Show(bool isShown, bool isHideMain = true) override;
    void Init();

private:
    Ref<ElementPackIap> btnBuy;
};

/// The Valentine pack, or one of the VIP passes.
class PopupValentinePack final : public UICanvas {
public:
    explicit PopupValentinePack(IdPack pack);

    void Show(bool isShown, bool isHideMain = true) override;
    void Init();

private:
    Ref<ElementPackIap> btnBuy;
};

} // namespace game
