#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Asks for one to five stars. Five lead on to the platform's review; any answer ends the asking for good.
class PopupRateGame : public UICanvas {
public:
    PopupRateGame();
    static PopupRateGame* Instance();

    static bool MayAsk();
    static void NeverAskAgain();

    using UICanvas::Show;
    /// With every star lit.
    void Show();
    void Hide();
    void Confirm();

private:
    void OnCreate() override;
    void OnClickStar(int count);
    void LightStars(int count);
    void StartReview();

    std::vector<Ref<PictureButton>> listBtnStar;
    Ref<Button> btnConfirm;
    int star = 0;
};

} // namespace game
