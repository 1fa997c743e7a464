/*
 * Runs an outer loop of four scale changes and a wait, and starts a separate sequence of bobs that
 * fills that wait.
 */
#include "screens/widgets/free_daily_button_animation.h"

#include "engine/animation/ambient.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"

namespace game {

FreeDailyButtonAnimation::FreeDailyButtonAnimation(Rect& rectChest) : rectChest(rectChest) {}

void FreeDailyButtonAnimation::OnStart() {
    // Bobs are measured from this place, so one that is cut short can't make the chest drift.
    defaultPos = rectChest->AnchoredPosition();
    const Sequence loop(this);
    for (const Vec3 shape : {scaleVertical, scaleHorizontal, scaleLast, Vec3(1)})
        loop.Append(TweenScale(rectChest->object, shape, timeScale));
    // With the defaults, the shapes take 4 * 0.12 = 0.48 seconds and the wait 0.9 * 2 = 1.8, so a
    // round lasts 2.28.
    Ambient::Loop(loop.Call([this] { Bob(); }).Wait(timeMoveUpDown * numberOfMove)).Unscaled();
}

void FreeDailyButtonAnimation::Bob() {
    KillTweens(rectChest); // In a pause the last bobs have not ended.
    const Sequence bob(rectChest);
    // Up 8, back, down 4 and back, each in a quarter of 0.9 seconds.
    for (const float height : {moveUpTarget, 0.0f, -moveDownTarget, 0.0f})
        bob.Append(
            TweenAnchoredY(*rectChest, defaultPos.y + height, timeMoveUpDown / 4).SetEase(Ease::Linear));
    bob.SetLoops(static_cast<int>(numberOfMove));
}

} // namespace game
