/*
 * Waits half a second after each enabling, then loops the hand along the points; a speedModifier
 * of 2 cuts a lap from 2 seconds to 1.
 */
#include "screens/tutorial/tut_hand.h"

namespace game {

Routine TutHand::Run() {
    co_await Seconds(0.5f);
    if (paths.empty()) {
        for (const Object* point : listTransPoint) paths.push_back(point->Position());
    }
    // Every enabling runs this again, so the earlier tween has to go first.
    tween.Kill();
    tween = TweenPath(*transHands, paths, 2 / speedModifier).SetEase(Ease::Linear).SetLoops(kForever);
    tween.OwnedBy(this);
}

} // namespace game
