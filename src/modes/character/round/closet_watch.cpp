/*
 * Tests on each update whether the living player stands over a closet's floor square, and tells
 * the joysticks only when the answer changes.
 */
#include "modes/character/round/closet_watch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "modes/character/character/character.h"
#include "modes/character/input/joystick_manager.h"
#include "modes/character/round/arena_layout.h"

namespace game {

ClosetWatch::ClosetWatch(JoystickManager& joysticks, Character& player, std::vector<Vec3> closets)
    : joysticks(&joysticks), player(&player), closets(std::move(closets)) {}

void ClosetWatch::OnUpdate() {
    if (!joysticks || !player) return;
    const Vec3 at = player->object.Position();
    constexpr float kHalf = ArenaLayout::kClosetSize / 2;
    // Height is ignored and the edge itself counts as outside. A player who dies in a closet
    // counts as out, so the joysticks still get the leaving call.
    const bool now = player->IsAlive() && std::ranges::any_of(closets, [at](Vec3 closet) {
                         return std::abs(at.x - closet.x) < kHalf && std::abs(at.z - closet.z) < kHalf;
                     });
    if (now == inside) return;
    inside = now;
    if (inside) {
        joysticks->OnPlayerInCloset(*player);
    } else {
        joysticks->OnPlayerOutCloset(*player);
    }
}

} // namespace game
