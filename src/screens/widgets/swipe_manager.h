#pragma once

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// Raises an event for each direction in which a press travelled far enough, quickly enough.
class SwipeManager : public Component {
public:
    float swipeThreshold = 50; // screen pixels
    float timeThreshold = 10;  // seconds

    Event<> OnSwipeLeft;
    Event<> OnSwipeRight;
    Event<> OnSwipeUp;
    Event<> OnSwipeDown;

private:
    void OnUpdate() override;
    void CheckSwipe();

    // Screen pixels, y up.
    Vec2 fingerDown{0};
    Vec2 fingerUp{0};
    DateTime fingerDownTime;
    DateTime fingerUpTime;
};

} // namespace game
