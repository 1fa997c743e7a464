#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Introduces a new kind of screw at the start of its first level: a notice, and then how it works.
class PopupFeature : public UICanvas {
public:
    PopupFeature();

    /// Whether the player's level is the one that brings a new screw.
    static bool IsDue();
    /// Opens it, if it is due.
    void Init();

private:
    void OnCreate() override;
    void TurnTo(bool isLesson);
    void OnClickNext();

    Ref<Label> txtNewScrew;
    Ref<Object> objNotice;
    Ref<Image> imgFeature;
    Ref<Button> btnNext;
    Ref<Button> btnNextBg;

    Ref<Object> objTut;
    Ref<Image> imgLesson;
    Ref<Label> txtLesson;
    Ref<Button> btnPlay;
    Ref<Button> btnClose;
};

} // namespace game
