#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Offers the special stage that is due, to be played or skipped for good.
class PopupShowLevelSpecial : public UICanvas {
public:
    PopupShowLevelSpecial();

    void Show(bool isShown, bool isHideMain = true) override;

private:
    void OnCreate() override;
    void Skip();
    void Play();

    Ref<Image> imgLevel;
    Ref<Label> txtTask;
    Ref<Button> btnPlay;
    Ref<Button> btnSkip;
    Ref<Button> btnClose;
};

} // namespace game
