/*
 * Notes place and time at press and release, and judges the travel between them only at the
 * release.
 */
#include "screens/widgets/swipe_manager.h"

#include "platform/input.h"

namespace game {

void SwipeManager::OnUpdate() {
    const platform::InputState& input = platform::Input();
    // The y is negated so that an upward move counts as positive.
    const Vec2 pointer{input.pointer.x, -input.pointer.y};
    if (input.pressed) {
        fingerDown = fingerUp = pointer;
        fingerDownTime = Clock::Now();
    }
    // Not an else, so a press and release within one frame are both taken.
    if (input.released) {
        fingerUp = pointer;
        fingerUpTime = Clock::Now();
        CheckSwipe();
    }
}

void SwipeManager::CheckSwipe() {
    if ((fingerUpTime - fingerDownTime).TotalSeconds() > timeThreshold) return;
    const Vec2 travel = fingerUp - fingerDown;
    // The axes are judged apart: a travel of {60, -80} raises right and down, while exactly 50
    // raises nothing.
    if (travel.x > swipeThreshold) OnSwipeRight.Raise();
    if (travel.x < -swipeThreshold) OnSwipeLeft.Raise();
    if (travel.y > swipeThreshold) OnSwipeUp.Raise();
    if (travel.y < -swipeThreshold) OnSwipeDown.Raise();
    fingerDown = fingerUp;
}

} // namespace game
