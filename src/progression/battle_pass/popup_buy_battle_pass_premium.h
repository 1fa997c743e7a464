#pragma once

#include "engine/tween/tween.h"
#include "screens/base/ui_canvas.h"

namespace game {

class ElementPackIap;

/// The offer of the season's premium track.
class PopupBuyBattlePassPremium : public UICanvas {
public:
    PopupBuyBattlePassPremium();

    void Show(bool isShown, bool isHideMain = true) override;
    /// After the purchase: closes the offer and unlocks the rows behind it.
    void OnClickBtnBuy();

    void OnEnable() override;

private:
    Ref<Object> treasure;
    Ref<Object> title_bg;
    Ref<Object> title;
    Ref<Object> char_battle;
    Ref<Object> btn_Buy;
    Ref<Object> btn_Exit;
    Ref<Label> txtTime;
    Ref<Object> txtAddMoreDay;
    Ref<ElementPackIap> btnIAP;
    Sequence intro;
};

} // namespace game
