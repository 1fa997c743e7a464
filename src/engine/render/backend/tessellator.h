#pragma once

#include "engine/render/backend/geometry.h"
#include "engine/render/backend/solid_tessellator.h"
#include "engine/render/backend/texture_cache.h"
#include "engine/render/draw_list.h"

namespace engine {

struct PlacedGlyph;

/// Turns a draw list into triangles on the screen. Edges are antialiased by a fringe one pixel wide that
/// fades to nothing.
class Tessellator {
public:
    explicit Tessellator(TextureCache& textures) : textures(textures) {}

    /// Valid until the next call.
    const Geometry& Build(const DrawList& list, Vec2 screenSize);

private:
    void Add(const DrawList::SpriteShape& shape);
    void Add(const DrawList::RoundedRectShape& shape);
    void Add(const DrawList::TextShape& shape);
    void Add(const DrawList::LineShape& shape);
    void Add(const DrawList::MeshShape& shape);

    void AddSprite(const DrawList::SpriteShape& shape);
    void AddRoundedRect(const DrawList::RoundedRectShape& shape);
    /// Corners from the atlas: few triangles, but only fine enough for small radii. False if it will not do.
    bool AddSlicedRect(const DrawList::RoundedRectShape& shape, float radius);
    /// Rings of vertices round the outline; a `backdrop` needs no fringe.
    void AddRingedRect(const DrawList::RoundedRectShape& shape, float radius, bool backdrop);
    /// `grow` thickens it, in the text's units.
    void AddGlyph(const PlacedGlyph& placed, Vec2 offset, float grow, Color color);
    /// False if there is no stamp to be had.
    bool AddStamp(const DrawList::MeshShape& shape, const MeshPlacement& placement);
    void AddMesh(const DrawList::MeshShape& shape, MeshPlacement placement, float pixelsAcross);
    /// For a 3D camera: in depth, lit by its world.
    void AddSolid(const DrawList::MeshShape& shape);
    /// Whether a solid mesh is left to the GPU (`Geometry::Resident`).
    bool IsResident(const DrawList::MeshShape& shape, const SolidPlacement& placement) const;

    /// Calls `addWhole` and keeps the part of it that the fill shows.
    template <class AddWhole>
    void AddFilled(const Fill& fill, const Bounds2& rect, const Affine2& toScreen, AddWhole addWhole);
    /// The convex pieces that make up a fill.
    static std::vector<std::vector<HalfPlane>> FillPieces(const Fill& fill, const Bounds2& rect,
                                                          const Affine2& toScreen);

    /// Premultiplied, with the present state's alpha and greyscale.
    Vec4 VertexColor(Color color, bool additive = false) const;
    /// Screen pixels to the unit along each of the present transform's axes.
    Vec2 Scale() const;
    /// Whether the rectangle hides everything drawn so far, were it opaque.
    bool CoversScreen(const Bounds2& rect) const;

    TextureCache& textures;
    Geometry geometry;
    Vec2 screen{0};
    const DrawList::State* state = nullptr;
    MeshTessellator meshes;
    SolidTessellator solids;
};

template <class AddWhole>
void Tessellator::AddFilled(const Fill& fill, const Bounds2& rect, const Affine2& toScreen,
                            AddWhole addWhole) {
    if (fill.amount >= 1) return addWhole();
    for (const std::vector<HalfPlane>& piece : FillPieces(fill, rect, toScreen)) {
        const Geometry::Mark start = geometry.Here();
        addWhole();
        for (const HalfPlane& side : piece) geometry.Clip(start, side);
    }
}

} // namespace engine
