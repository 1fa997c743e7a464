#pragma once

#include "engine/scene/scene.h"
#include "modes/pins/pin_level.h"

namespace game {

/// The moves that win the loaded pin level, as indices into the world's holes. Only tools read them.
class PinSolution : public Component {
public:
    std::vector<PinLevel::Move> moves;
};

/// Fills the scene with a playable level of the pin-and-bar mode.
void BuildPinBoard(Scene& scene, const PinLevel& level);

} // namespace game
