#pragma once

#include "engine/scene/time.h"

namespace engine {

class Tween;

/// Decoration that would move for ever (a pulse, turning rays, sparkles) comes to rest once the player has
/// left the game alone, so that there is nothing to draw. Any input wakes it, a moved pointer included.
class Ambient {
public:
    /// Seconds without input after which it rests.
    static constexpr double kSecondsAwake = 10;

    static bool IsResting();
    /// The frame's seconds for such motion: they run down to 0 smoothly as it comes to rest.
    static float Delta(TimeMode mode = TimeMode::Scaled);
    /// Repeats the tween for ever, but for resting between two passes. It takes over the tween's OnLoop.
    static Tween Loop(Tween tween);
    /// The same, with every other pass played backwards. It rests at its start values.
    static Tween Swing(Tween tween);

private:
    friend void StartFreshRun();
    /// As the process began: the player has just come, and the pointer is where input starts it.
    static void Restart();
};

} // namespace engine
