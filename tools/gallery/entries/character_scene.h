#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// The character pictures' own layer, so that their camera shows nothing of the main scene.
inline constexpr int kArenaLayer = 30;

/// A patch of grass seen from above at an angle, as a round is, with the lobby put away.
void OpenCharacterArena();
/// A toy figure in the shirt of that opponent, on the pictures' layer.
Object& CharacterFigure(int index, Vec3 at, float yaw);

} // namespace game
