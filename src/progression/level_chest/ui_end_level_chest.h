#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Lies over the level map after a win, and opens a chest whenever enough levels have been passed.
class UiEndLevelChest : public UICanvas {
public:
    UiEndLevelChest();

    void Init();
    void Show(bool isShown, bool isHideMain = true) override;

private:
    void OnStart() override;
    void Complete(int progress, int distance);
    void Leave();

    Ref<Button> btnContinue;
    Ref<Button> btnHome;
    Ref<ProgressBar> imgProgress;
    Ref<Object> fx;
    Timer completion;
};

} // namespace game
