#pragma once

#include "engine/scene/scene.h"
#include "modes/pins/pin_level.h"

// Bars and chains. Each is a root object whose children are bodies: its links, a ring for each eye, which is
// kinematic while a pin holds it, and whatever is tied to it.
namespace game {

Object& BuildBar(Scene& scene, const PinLevel& level, const PinLevel::Bar& source);
Object& BuildChain(Scene& scene, const PinLevel& level, const PinLevel::Chain& source);

} // namespace game
