#pragma once

#include "core/rewards/reward_types.h"
#include "screens/base/ui_canvas.h"

namespace game {

class ElementPackIap;

/// Offers the starter pack or one of the two bundles.
class PopupStarterPack : public UICanvas {
public:
    explicit PopupStarterPack(IdPack pack);

    void Show(bool isShown, bool isHideMain = true) override;

private:
    void OnCreate() override;

    Ref<ElementPackIap> btnPurchase;
    Ref<Button> btnHome;
};

} // namespace game
