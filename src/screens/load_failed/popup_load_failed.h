#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Says that a level could not be loaded, and offers to try again or to go back to the lobby.
class PopupLoadFailed : public UICanvas {
public:
    PopupLoadFailed();
    static void Open();

private:
    void OnCreate() override;

    Ref<Button> btnRetry;
    Ref<Button> btnHome;
};

} // namespace game
