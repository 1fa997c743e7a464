#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// The local full-screen ad: a tip with a countdown. The game stands still behind it.
class AdCard final : public UICanvas {
public:
    AdCard();

    /// A card that pays is longer and can be closed early. `onClosed` is told whether it ran to its end.
    void Play(bool pays, std::function<void(bool completed)> onClosed);

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Finish(bool completed);

    Ref<Image> picture;
    Ref<Label> txtTip;
    Ref<Label> txtTipTitle;
    Ref<Label> txtCountdown;
    Ref<ProgressBar> progress;
    Ref<Button> btnClose;

    std::function<void(bool)> closed;
    bool isRewarded = false;
    float elapsed = 0; // seconds
};

} // namespace game
