#pragma once

#include "engine/assets/sprite.h"
#include "screens/base/ui_canvas.h"

namespace game {

/// Explains something with a picture and a few lines, and pauses the game while it does.
class PopupInfo : public UICanvas {
public:
    PopupInfo(std::string title, Sprite picture, std::string text);

    void Show(bool isShown, bool isHideMain = true) override;
    void OnCreate() override;

private:
    Ref<Button> btnExit;
    Ref<Button> btnContinue;
};

} // namespace game
