#pragma once

#include "engine/ui/rect.h"
#include "screens/base/ui_canvas.h"

namespace game {

/// A hand that points at a ringed spot. It lets presses through.
class TutorialPoint : public UICanvas {
public:
    TutorialPoint();

    /// `anchor` is in design pixels from the middle of its object.
    void ShowTutorial(Vec3 anchor);
    void OffTutorial();
    /// Makes the hand go for the spot, over and over.
    void TweenHand();

private:
    Ref<engine::Rect> rectHand;
    Ref<Image> imgHand;
    Ref<Image> imgCircle;
};

/// The pointing hand, with its fingertip as its pivot.
Image& AddPointingHand(ParentObject parent, std::string name, float size = 190);

} // namespace game
