/*
 * Shows the daily challenge's instruction line and runs the light bulb's countdown as a shrinking
 * bar. SetRunning keeps flag, time and bar in step at start, end and reset, while CancelLightbulb
 * also raises the broker event.
 */
#include "puzzle/boosters/ui_booster_daily.h"

#include "core/events/event_broker.h"
#include "screens/kit/kit.h"

namespace game {

UIBoosterDaily::UIBoosterDaily() {
    // Above the bubbles that introduce the boosters.
    txtTut = AddHeading(this, "txtTut", "Put every screw in a hole of its color", 42)
                 .PinCenter(Anchor::Bottom, {0, 392})
                 .Sized(1000, 64)
                 .object;
    ProgressBar& bar =
        AddChild<ProgressBar>(this, "objTimer").PinCenter(Anchor::Bottom, {380, 90}).Sized(220, 44);
    AddChild<Image>(bar, "bulb", "boosters/light_bulb").PinCenter(Anchor::Left, {-14, 6}).Sized(84, 84);
    objTimer = bar.object;
    fillImage = bar.fill;
}

void UIBoosterDaily::OnEnable() {
    // A countdown still running when the object is enabled again ends with its event; otherwise
    // the reset is silent.
    useLightBulb ? CancelLightbulb() : SetRunning(false);
    txtTut->SetActive(true);
}

void UIBoosterDaily::SetRunning(bool isRunning) {
    useLightBulb = isRunning;
    // Starting a bulb that is already running gives it the full time again.
    timer = 0;
    objTimer->SetActive(isRunning);
    fillImage->SetFillAmount(isRunning ? 1 : 0);
}

void UIBoosterDaily::ActiveLightbulb() {
    SetRunning(true);
}

void UIBoosterDaily::OnUpdate() {
    if (!useLightBulb) return;
    timer += Time::Delta();
    // With 10 seconds in all, 2.5 gone leave (10 - 2.5) / 10 = 0.75 of the bar.
    fillImage->SetFillAmount((timeUseBooster - timer) / timeUseBooster);
    if (timer > timeUseBooster) CancelLightbulb();
}

void UIBoosterDaily::CancelLightbulb() {
    SetRunning(false);
    EventBroker::Instance()->EmitCancelBoosterLightbulb();
}

void UIBoosterDaily::EndgameDaily() {
    txtTut->SetActive(false);
}

} // namespace game
