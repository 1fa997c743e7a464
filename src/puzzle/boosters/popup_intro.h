#pragma once

#include "core/rewards/reward_types.h"
#include "puzzle/boosters/booster.h"
#include "screens/base/ui_canvas_popup.h"

namespace game {

/// Announces a booster that has just been unlocked, or the piggy bank. It does not pause the game.
class PopupIntro : public UICanvasPopup {
public:
    PopupIntro();

    /// The gift that stands for one of the main puzzle's boosters.
    static TypeGift GiftOf(Booster booster);

    void Init(TypeGift gift);
    void Show(bool isShown, bool isHideMain = true) override;
    void OnClickBtnBack();

    void OnCreate() override;

private:
    Ref<Image> icon;
    Ref<Label> txtTitle;
    Ref<Label> txtBoosterName;
    Ref<Label> txtDescription;
    Ref<Button> btnExit;
    TypeGift type = TypeGift::NONE;
};

} // namespace game
