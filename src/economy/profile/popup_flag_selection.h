#pragma once

#include "engine/ui/button.h"
#include "screens/base/ui_canvas.h"

namespace game {

class RecycledList;

/// One flag of the picker, with its name.
class FlagButton : public Placed<FlagButton, Button> {
public:
    FlagButton();

    void Init(int flag);
    void SetTick(bool isOn) { tick->SetActive(isOn); }

    int id = 0;

private:
    Ref<Image> picture;
    Ref<Label> txtCountry;
    Ref<Object> tick;
};

/// Lets the player tick one of all the flags. It saves nothing: the profile reads `currentFlag`.
class PopupFlagSelection : public UICanvas {
public:
    PopupFlagSelection();

    void Init() {}
    /// Starts at the top, with the saved country ticked.
    void Show(bool isShown, bool isHideMain = true) override;
    /// Shows the flags from this one's row on.
    void InitFlags(int index);
    void SelectFlag(int flag);
    void OnClickBtnClose();

    int currentFlag = 0;

private:
    void OnCreate() override;
    engine::Rect& AddFlagButton(engine::Rect& parent);

    Ref<Button> btnClose;
    Ref<RecycledList> scrollRect;
};

} // namespace game
