#pragma once

#include "engine/scene/routine.h"
#include "screens/base/ui_canvas.h"

namespace game {

/// Lets the player smash the pig. It is only a show: the tickets have been paid already.
class UiBreakPiggyBank : public UICanvas {
public:
    UiBreakPiggyBank();

    /// Also shows the screen.
    void Init(const std::string& pigSkin, float amount);
    void OnTapPiggyBank();
    void ShakeIcon();

private:
    void OnCreate() override;
    Routine Break();
    void SwingHammer();

    Ref<Object> initGo;
    Ref<Object> resultGo;
    Ref<Image> pigIcon;
    Ref<Image> brokenPig;
    Ref<Image> hammer;
    Ref<Label> txtTap;
    Ref<Label> txtResult;
    Ref<Button> btnTapPiggyBank;
    Ref<Button> btnClaim;
};

} // namespace game
