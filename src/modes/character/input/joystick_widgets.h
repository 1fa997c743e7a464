#pragma once

#include "engine/ui/box.h"
#include "engine/ui/group.h"
#include "modes/character/input/fps_player_input.h"
#include "screens/kit/slab.h"

namespace game {

/// The movement joystick: a ring that comes to where the steering finger lands, on the left half of the
/// screen, with a knob that leans as far as the finger steers. With no finger down it waits, faint, low
/// on its half, to say where to put a thumb.
class FloatingJoystick : public Placed<FloatingJoystick> {
public:
    /// Design pixels from the ring's middle to its edge, which the knob reaches at full deflection.
    static constexpr float kRadius = FPSPlayerInput::kSteeringReach;

    FloatingJoystick();

    /// Where the ring waits, in the widget's own space.
    Vec2 RestPosition() const;
    void OnLateUpdate() override;

    /// Fades the whole joystick while it waits.
    Group& pad;
    Box& ring;
    Slab& knob;
};

/// The look area: the rest of the screen, where a finger holds the trigger and aims. A fire button low on
/// the right says so and lights while the trigger is held.
class RotationalJoystick : public Placed<RotationalJoystick> {
public:
    RotationalJoystick();

    void OnLateUpdate() override;

    Slab& fire;
};

} // namespace game
