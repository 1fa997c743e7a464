#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/render/mesh.h"

namespace game {

/// The toys that furnish an arena's room. A rug lies flat and is walked over; every other toy stands in
/// the way as a wall does, over the box of its footprint and its height.
enum class PropKind { Rug, RoundRug, Blocks, ToyBox, Ball, Rings, Car, Teddy };

/// One toy on the floor: where its middle stands, and how far it is turned (0, 90, 180 or 270 degrees,
/// from +z towards +x).
struct ArenaProp {
    PropKind kind = PropKind::Rug;
    Vec3 at{0};
    int turn = 0;

    /// Its name in a level file (`"blocks"`), or nothing for a name of no toy.
    static std::optional<PropKind> Named(std::string_view name);
    /// Every name, for a fault that lists them.
    static std::string Names();

    /// Whether it stands in the way: all but the rugs.
    bool IsSolid() const;
    /// The box it fills on the floor, across x and along z as it is turned, and its height (0 for a rug).
    Vec3 Size() const;
};

namespace arena_props {

/// Its low-poly look, coloured in the vertices and placed in the room.
std::vector<MeshPart> Parts(const ArenaProp& prop);

} // namespace arena_props
} // namespace game
