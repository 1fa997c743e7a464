/*
 * Switches between two layouts of the touch widgets: split halves, or the look area over the full
 * width. Level starts and the player's closet moves drive the switch, and repeating either one is
 * harmless.
 */
#include "modes/character/input/joystick_manager.h"

#include "core/events/event_broker.h"
#include "modes/character/character/character.h"
#include "screens/kit/kit.h"

namespace game {

JoystickManager::JoystickManager()
    : floatingJoystick(AddChild<FloatingJoystick>(this, "FloatingJoystick").Stretch()),
      rotationalJoystick(AddChild<RotationalJoystick>(this, "RotationalJoystick").Stretch()) {
    Stretch();
    floatingJoystick.rect.SetAnchors({0, 0}, {0.5f, 1});
    EnableBothJoystick();
}

void JoystickManager::OnStart() {
    // With no broker, only a closet exit restores the split layout.
    if (EventBroker* broker = EventBroker::Instance()) {
        broker->OnLevelStart.Add(this, &JoystickManager::EnableBothJoystick);
    }
}

void JoystickManager::EnableBothJoystick() {
    floatingJoystick.object.SetActive(true);
    rotationalJoystick.rect.SetAnchors({0.5f, 0}, {1, 1});
}

void JoystickManager::OnPlayerInCloset(const Character& figure) {
    if (figure.IsPlayer()) DisableFloatingJoystick();
}

void JoystickManager::OnPlayerOutCloset(const Character& figure) {
    if (figure.IsPlayer()) EnableBothJoystick();
}

void JoystickManager::DisableFloatingJoystick() {
    floatingJoystick.object.SetActive(false);
    // The fire button is pinned to the bottom right corner, so it stays in place as its area
    // widens.
    rotationalJoystick.rect.SetAnchors({0, 0}, {1, 1});
}

} // namespace game
