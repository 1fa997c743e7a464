#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/render/backend/mesh_tessellator.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Small meshes, painted once into the atlas and then drawn as two triangles for as long as they keep
/// roughly the same pose. Without a GPU, the hundreds of triangles in each screw are most of a frame's cost.
class StampCache {
public:
    /// The largest mesh worth asking for, in pixels across.
    static constexpr int kCellSize = 80;

    struct Stamp {
        TextureRegion region;
        /// From 0..1 across the picture to the screen.
        Affine2 toScreen;
    };

    /// Takes its share of an empty atlas.
    explicit StampCache(Atlas& atlas);

    /// The mesh, white unless it is lit, and opaque. Nothing if this frame has painted enough already.
    std::optional<Stamp> Find(const DrawList::MeshShape& shape, const MeshPlacement& placement);
    void EndFrame();

private:
    /// From a mesh's coordinates to a plane.
    using Flattening = glm::mat3x2;

    /// All that decides a stamp's pixels, rounded.
    struct Key {
        const Mesh* mesh;
        std::array<int, 6> flattening;
        std::array<int, 9> normals;
        int halfOctaves;
        uint32_t litColor;
        bool lit, mirrored, doubleSided;

        auto operator<=>(const Key&) const = default;
    };

    struct Cell {
        Key key{};
        /// Keeps the key's address from being used again.
        std::shared_ptr<const Mesh> mesh;
        TextureRegion region;
        /// The pose that was painted, and the part of its plane that the picture covers.
        Flattening flattening{0};
        Bounds2 covered;
        uint64_t lastUsed = 0;
    };

    void Paint(Cell& cell, const MeshPaint& paint, MeshPlacement placement, float texelsPerUnit);

    Atlas& atlas;
    int top;
    std::vector<Cell> cells;
    std::map<Key, Cell*> cellsByKey;
    uint64_t frame = 1;
    int paintedThisFrame = 0;
    MeshTessellator tessellator;
    Geometry geometry;
};

} // namespace engine
