#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class LivesBadge;

/// Offers all lives back for gold, or one for a video.
class PopupOutOfLives : public UICanvas {
public:
    PopupOutOfLives();

    void Init();

private:
    void OnCreate() override;
    void OnClickRefill();
    void OnClickBtnOneMoveLive();
    void OnGetOneMoreLive();

    Ref<Label> txtTitle;
    Ref<game::LivesBadge> LivesBadge;
    Ref<Button> btnBack;
    Ref<Button> btnRefill;
    Ref<Label> txtPriceReborn;
    Ref<Button> btnOneMoreLive;
};

} // namespace game
