#pragma once

#include "modes/character/input/joystick_widgets.h"

namespace game {

class Character;

/// Lays the two joysticks over its canvas: the movement joystick on the left and the look area on the
/// right half, or the look area alone over the whole screen while the player hides in a closet.
class JoystickManager : public Placed<JoystickManager> {
public:
    JoystickManager();

    void OnStart() override;

    /// Both joysticks: at every level start, and when the player leaves a closet.
    void EnableBothJoystick();
    /// The look area alone, over the whole screen.
    void DisableFloatingJoystick();

    /// Closets call these with the figure that goes in or comes out; only the player's counts.
    void OnPlayerInCloset(const Character& figure);
    void OnPlayerOutCloset(const Character& figure);

    FloatingJoystick& floatingJoystick;
    RotationalJoystick& rotationalJoystick;
};

} // namespace game
