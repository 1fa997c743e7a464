#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The bar that drains with the level's time and loses a star at each third. It keeps the stars still lit in
/// the statistic StarInStage, from which a win is scored.
class StarProgress : public Placed<StarProgress> {
public:
    StarProgress();

    /// Shows the bar, full and with three stars.
    void Init();
    /// Puts out at most one star. A hidden bar ignores it.
    void UpdateProgress(float timeLeft);

    void OnStart() override;

private:
    /// From right to left.
    std::array<Ref<Rect>, 3> starRects;
    /// From left to right: the last goes out first.
    std::array<Ref<Object>, 3> stars;
    Ref<Box> progress;
    Ref<Rect> currentProgress;

    // Seconds.
    float DURATION = 150;
    float milestone1 = 0;
    float milestone2 = 0;
};

} // namespace game
