#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace game {

class Character;
class JoystickManager;

/// The closets of a round: tells the joysticks when the player steps into one and out again, so that
/// while it hides the whole screen turns the view.
class ClosetWatch : public Component {
public:
    /// `closets` are the middles of the closets' floors, each `ArenaLayout::kClosetSize` across.
    ClosetWatch(JoystickManager& joysticks, Character& player, std::vector<Vec3> closets);

    void OnUpdate() override;
    bool IsPlayerInside() const { return inside; }

private:
    Ref<JoystickManager> joysticks;
    Ref<Character> player;
    std::vector<Vec3> closets;
    bool inside = false;
};

} // namespace game
