#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

namespace game {

/// The win screen's row of multipliers, under which a handle runs back and forth.
class ForceBar : public Placed<ForceBar> {
public:
    /// From left to right.
    static constexpr std::array kValues{2, 3, 5, 3, 2};
    /// The ends of the handle's travel, in design pixels.
    static constexpr float MinPosition = 0;
    static constexpr float MaxPosition = 720;

    ForceBar();

    /// Sets the handle off from the left end.
    void StartRunning();
    void StopRunning();
    /// The multiplier over the handle; beyond either end, the nearest one.
    int GetValue() const;

    Rect& handle;

private:
    Tween handleAnimation;
};

} // namespace game
