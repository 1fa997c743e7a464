#pragma once

#include "engine/tween/tween.h"
#include "screens/base/ui_canvas_popup.h"

namespace game {

/// The banner that slides across a special level as it starts, and says what is to be done.
class PopupSpecialLevel : public UICanvasPopup {
public:
    PopupSpecialLevel();

    void Init();
    void Show(bool isShown, bool isHideMain = true) override;

private:
    Ref<engine::Rect> rect;
    Ref<Label> txtNotice;
    Sequence slide;
};

} // namespace game
