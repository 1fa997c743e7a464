#pragma once

#include "screens/base/ui_canvas.h"
#include "screens/kit/buttons.h"

namespace game {

/// Jumps the campaign to one stage.
class ButtonSellectLevel : public Placed<ButtonSellectLevel, SlabButton> {
public:
    ButtonSellectLevel();

    /// By the stage's position, from 0.
    void Init(int stageIndex);

private:
    void Select() const;

    int id = 0;
};

/// A developer's list of every stage, with a button that wins the level in play. Players never see it.
class PopupLevelSellected : public UICanvas {
public:
    PopupLevelSellected();

    void Show(bool isShown, bool isHideMain = true) override;

private:
    void OnCreate() override;

    Ref<Object> content;
    Ref<Button> btnBack;
    Ref<Button> nextbtn;
    bool hasShown = false;
};

} // namespace game
