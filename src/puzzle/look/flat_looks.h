#pragma once

#include <span>
#include <string>

#include "core/prelude.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/mesh_renderer.h"

// The flat pieces that every board is made of.
namespace game {

/// The colour of shadows and holes.
inline constexpr Color kBoardInk = Color::Hex(0x2B2440);

/// A chunky rounded slab with a lip, a highlight and a shadow: a block, its lid, the holding row's tray.
class SlabRenderer final : public Renderer {
public:
    SlabRenderer(Vec2 size, float radius, Color color) : size(size), radius(radius), color(color) {}

    Vec2 size;
    float radius;
    Color color;

    void Record(DrawList& list, const CameraView& view) const override;
};

/// A shape's soft shadow, which falls downwards however its object turns.
class ShadowRenderer final : public Renderer {
public:
    explicit ShadowRenderer(std::span<const Vec2> outline);

    void Record(DrawList& list, const CameraView& view) const override;

private:
    MeshPtr mesh;
};

/// A sheet of coloured glass with a light rim, as parts of an unlit white mesh.
std::vector<MeshPart> GlassParts(std::span<const Vec2> outline, Color color, float opacity);

/// A hollow in whatever lies behind it, as parts of an unlit white mesh.
std::vector<MeshPart> HollowParts(std::span<const Vec2> outline, float darkness);

/// Shows the parts in their own colours.
MeshRenderer& AddUnlit(Object& object, std::vector<MeshPart> parts);

/// A child of `parent` that shows the picture `width` units wide.
SpriteRenderer& AddPicture(Object& parent, std::string name, Sprite picture, float width, Vec3 at = Vec3(0));

} // namespace game
