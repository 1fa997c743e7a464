#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "modes/character/arena/character_arena.h"

namespace game::arena_house {

/// The house around an arena's room, so that a camera that looks over the room's walls meets a floor and
/// the house's own walls, never the sky: a plank floor round the room, and tall papered walls with a
/// skirting and windows. The walls show only their inner faces, so that a camera that stands outside
/// the house looks in through them.
std::vector<MeshPart> Floor(const ArenaShape& shape);
/// The walls, and after them the floor beyond them, which only a camera outside the house sees: drawn last,
/// so that from inside it fails the depth test behind the walls.
std::vector<MeshPart> Walls(const ArenaShape& shape);

} // namespace game::arena_house
