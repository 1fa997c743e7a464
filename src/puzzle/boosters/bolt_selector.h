#pragma once

#include "puzzle/boosters/target_selector.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The remove-pin booster's selector: the pin that is tapped is taken out. The first time, a hand points at
/// one.
class BoltSelector : public TargetSelector {
public:
    BoltSelector();

    void Open() override;

    /// Whether it has ever been opened.
    static bool GetUseBoltSelector();
    static void SetUseBoltSelector();

private:
    void OnTap(Vec2 screenPoint) override;
    bool BringsPauseButtonBack() const override { return true; }
    void PointAtAnyPin();

    Ref<Rect> handRectTransform;
};

} // namespace game
