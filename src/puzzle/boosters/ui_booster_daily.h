#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The daily challenge's part of the booster bar: the line that says what to do, and the light bulb's
/// countdown.
class UIBoosterDaily : public Placed<UIBoosterDaily> {
public:
    UIBoosterDaily();

    void ActiveLightbulb();
    /// Ends the countdown and raises the broker's CancelActiveLightbulb, as its running out does.
    void CancelLightbulb();
    void EndgameDaily();

    void OnEnable() override;
    void OnUpdate() override;

    /// Seconds of game time.
    float timeUseBooster = 10;

private:
    void SetRunning(bool isRunning);

    Ref<Object> txtTut;
    Ref<Object> objTimer;
    Ref<Box> fillImage;
    bool useLightBulb = false;
    float timer = 0;
};

} // namespace game
