#pragma once

#include <climits>

#include "core/scene/singleton.h"
#include "platform/input.h"

namespace game {

/// The character mode's two thumbs. A finger that comes down on the left half of the screen steers, one
/// on the right half holds the trigger and aims as it drags; a finger that comes down on a button, such as a
/// booster, is the button's alone. On a desktop the mouse is a finger, and W, A,
/// S, D or the arrows steer while no finger does.
class FPSPlayerInput : public Singleton<FPSPlayerInput> {
public:
    /// An empty finger slot.
    static constexpr int kNoFinger = INT_MAX;
    /// Screen pixels of drag, along each axis, that give `touchDirection` full deflection.
    static constexpr float kFullDeflection = 300;
    /// Design pixels of drag that give `steering` full deflection: the joystick ring's radius, so that its
    /// knob stays under the thumb until it meets the rim, on every size of screen.
    static constexpr float kSteeringReach = 150;

    /// True while the trigger finger is down.
    bool trigger = false;
    /// Each axis in -1..1, x to the right and y forward (up the screen); (0, 0) when nothing steers. The keys
    /// give each axis -1, 0 or 1.
    Vec2 touchDirection{0};
    /// What the round steers by and the joystick shows: the way the steering thumb points on the screen, as
    /// long as 1 at the ring's rim and no longer past it, so that a long drag keeps its way; the keys as for
    /// `touchDirection`.
    Vec2 steering{0};
    /// Where the steering finger came down, in screen pixels; x is -1 once it has been lifted.
    Vec2 touchOrigin{-1, -1};
    /// Nothing reads it.
    bool triggerBuffer = true;
    /// How far the trigger finger moved in this frame, in screen pixels, x to the right and y up.
    Vec2 lookDelta{0};

    int DirectionTouch() const { return _directionTouch; }
    int TriggerTouch() const { return _triggerTouch; }

    void OnStart() override;
    void OnUpdate() override;
    /// One frame's reading, on a screen this many pixels wide.
    void Read(const platform::InputState& input, int screenWidth);

private:
    void Begin(const platform::Touch& touch, int screenWidth);
    void Move(const platform::Touch& touch);
    void End(const platform::Touch& touch);
    static Vec2 KeyDirection(const platform::InputState& input);

    int _directionTouch = kNoFinger;
    int _triggerTouch = kNoFinger;
    /// The steering finger's deflections, kept while it stands still.
    Vec2 dragDirection{0};
    Vec2 dragSteering{0};
};

} // namespace game
