#include "modes/character/arena/arena_dressing.h"

#include <array>
#include <cmath>
#include <iterator>

#include "engine/model/solids.h"
#include "modes/character/arena/arena_house.h"
#include "modes/character/arena/arena_props.h"
#include "modes/character/arena/arena_wardrobe.h"

namespace game::arena_dressing {
namespace {

constexpr float kTile = 1.5f;
/// Just above the slab's top, so that the tiles never fight it for depth.
constexpr float kTileTop = 0.004f;
constexpr float kMatTop = 0.01f;
constexpr float kLip = 0.14f;

const Color kTileLight = Color::Hex(0xE8F3DC);
const Color kTileDark = Color::Hex(0xC9E4BE);
const Color kWall = Color::Hex(0xF4D8A8);
const Color kWallLip = Color::Hex(0xD9A566);

/// Soft mats in the palette's lighter tones, with a darker border each.
const std::array<std::array<Color, 2>, 6> kMats{{
    {Color::Hex(0xF7A9B8), Color::Hex(0xD87FDA)},
    {Color::Hex(0xFFD27A), Color::Hex(0xFF7305)},
    {Color::Hex(0xA8E6F0), Color::Hex(0x5B9FD8)},
    {Color::Hex(0xF5F29A), Color::Hex(0x21B67D)},
    {Color::Hex(0xE3C2F2), Color::Hex(0xB07FDA)},
    {Color::Hex(0xB8EFC9), Color::Hex(0x21B67D)},
}};

MeshPart Block(Vec3 size, float bevel, Vec3 centre, Color color) {
    return solid::Placed(solid::BevelledBox(size, bevel), centre, kNoRotation, Vec3(1)).Tinted(color);
}

/// A square facing up: two triangles, where a box would send the renderer twelve for the same look.
MeshPart TileAt(Vec3 centre, Vec2 half, Color color) {
    MeshPart tile;
    for (const Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)})
        tile.vertices.push_back({centre + Vec3(corner.x * half.x, 0, corner.y * half.y), {0, 1, 0}, color});
    tile.indices = {0, 2, 1, 0, 3, 2};
    return tile;
}

/// The same room always picks the same mat, whatever toys it holds; another room most likely another.
size_t MatOf(const ArenaShape& shape) {
    float sum = shape.width * 3 + shape.depth * 7;
    for (const ArenaWall& wall : shape.walls) {
        if (!wall.prop) sum += wall.centre.x * 11 + wall.centre.z * 13;
    }
    return static_cast<size_t>(std::abs(std::lround(sum))) % kMats.size();
}

} // namespace

std::vector<MeshPart> Floor(const ArenaShape& shape) {
    const float w = shape.width;
    const float d = shape.depth;
    // From the top layer down, so that what lies under another fails the depth test rather than being
    // shaded and covered: the rugs, the mat, the dark tiles, the slab, the house's planks.
    std::vector<MeshPart> parts;
    for (const ArenaProp& prop : shape.props) {
        if (!prop.IsSolid()) std::ranges::move(arena_props::Parts(prop), std::back_inserter(parts));
    }
    // The mat lies in the middle, under the walls' feet where they cross it; it is too thin to trip on.
    const auto& mat = kMats[MatOf(shape)];
    const Vec2 size(std::min(w * 0.45f, 6.0f), std::min(d * 0.35f, 4.5f));
    parts.push_back(Block({size.x - 0.4f, kMatTop + 0.004f, size.y - 0.4f}, 0.004f,
                          {0, (kMatTop + 0.004f) / 2, 0}, mat[0]));
    parts.push_back(Block({size.x, kMatTop, size.y}, 0.004f, {0, kMatTop / 2, 0}, mat[1]));
    const int across = std::max(1, static_cast<int>(std::lround(w / kTile)));
    const int along = std::max(1, static_cast<int>(std::lround(d / kTile)));
    const Vec2 tile(w / across, d / along);
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < along; ++j) {
            if ((i + j) % 2 == 0) continue;
            const Vec3 at(-w / 2 + tile.x * (i + 0.5f), kTileTop, -d / 2 + tile.y * (j + 0.5f));
            parts.push_back(TileAt(at, tile / 2.0f, kTileDark));
        }
    }
    parts.push_back(Block({w, 0.2f, d}, 0.06f, {0, -0.1f, 0}, kTileLight));
    std::ranges::move(arena_house::Floor(shape), std::back_inserter(parts));
    return parts;
}

std::vector<MeshPart> Walls(const ArenaShape& shape) {
    std::vector<MeshPart> parts;
    for (const ArenaWall& wall : shape.walls) {
        if (wall.prop || wall.closet) continue;
        const Vec3 size = wall.size;
        const Vec3 base = wall.centre - Vec3(0, size.y / 2, 0);
        parts.push_back(Block(size, std::min(0.08f, std::min(size.x, size.z) / 2.5f), wall.centre, kWall));
        // A plain lip over the block's top, a little wider, as a toy brick's cap: cheaper than a second
        // bevelled block, and the block's own bevel still rounds it below.
        const Vec3 cap(size.x + 0.04f, kLip, size.z + 0.04f);
        parts.push_back(
            solid::Placed(solid::Box(cap), base + Vec3(0, size.y - kLip / 2 + 0.01f, 0), kNoRotation, Vec3(1))
                .Tinted(kWallLip));
    }
    std::ranges::move(arena_wardrobe::Parts(shape), std::back_inserter(parts));
    for (const ArenaProp& prop : shape.props) {
        if (prop.IsSolid()) std::ranges::move(arena_props::Parts(prop), std::back_inserter(parts));
    }
    std::ranges::move(arena_house::Walls(shape), std::back_inserter(parts));
    return parts;
}

} // namespace game::arena_dressing
