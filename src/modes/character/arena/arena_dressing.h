#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "modes/character/arena/character_arena.h"

namespace game {

/// The still look of an arena's room as a toy playroom, coloured in the vertices so that each is one mesh
/// drawn in one call under a white material, and costs nothing a frame.
namespace arena_dressing {

/// The floor: a slab of light tiles with darker ones in a checker, a play mat in the middle whose colour
/// follows the room, so that arenas of other shapes get other mats, the rugs laid on it, and the house's
/// floor round the room.
std::vector<MeshPart> Floor(const ArenaShape& shape);
/// Every wall as a block with a darker lip along its top, the closets as wardrobes, the toys that stand,
/// and the house's walls.
std::vector<MeshPart> Walls(const ArenaShape& shape);

} // namespace arena_dressing
} // namespace game
