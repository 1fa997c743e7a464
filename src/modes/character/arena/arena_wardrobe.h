#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "modes/character/arena/character_arena.h"

namespace game::arena_wardrobe {

/// The closets as wardrobes that a figure steps into: their walls, a roof with a crown over them, and
/// their two doors thrown open, each folded back flat against the outside of its wall where nothing
/// stands there, so that they take no floor that the closet's walls do not.
std::vector<MeshPart> Parts(const ArenaShape& shape);

} // namespace game::arena_wardrobe
