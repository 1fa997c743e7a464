/*
 * Draws the boards' flat pieces with vertex colours and layered shapes instead of lighting. The
 * slab issues its rectangles anew each time it is recorded, while the shadow builds its mesh once
 * and only places it afterwards. Glass and hollows are returned as mesh parts, which AddUnlit can
 * show.
 */
#include "puzzle/look/flat_looks.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_builders.h"

namespace game {
namespace {

/// The part coloured from top to bottom.
MeshPart Shaded(MeshPart part, Color top, Color bottom) {
    // Needs at least one vertex and some height, since the height is divided by below. Each
    // vertex's own colour is replaced, alpha included; one halfway up gets an even mix.
    const auto [lowest, highest] = std::minmax_element(
        part.vertices.begin(), part.vertices.end(),
        [](const MeshVertex& a, const MeshVertex& b) { return a.position.y < b.position.y; });
    const float from = lowest->position.y;
    const float height = highest->position.y - from;
    for (MeshVertex& vertex : part.vertices)
        vertex.color = Lerp(bottom, top, (vertex.position.y - from) / height);
    return part;
}

} // namespace

void SlabRenderer::Record(DrawList& list, const CameraView& view) const {
    constexpr float kLip = 0.04f;
    const Vec2 half = size / 2.0f;
    const auto lowered = [&](float by) { return Bounds2{-half - Vec2(0, by), half - Vec2(0, by)}; };

    // Painted from back to front: shadow, lip, face, highlight. Another order would cover the
    // face.
    list.SetTransform(view.PlaneToScreen(object.WorldMatrix()));
    list.AddRoundedRect(lowered(kLip + 0.025f),
                        {.tint = kBoardInk.WithAlpha(0.24f * color.a), .radius = radius, .softness = 0.04f});
    list.AddRoundedRect(lowered(kLip), {.tint = color.Darker(0.3f), .radius = radius});
    list.AddRoundedRect(lowered(0), {.tint = {color.Lighter(0.2f), color}, .radius = radius});
    // Keeps the highlight clear of the rounded corners at both ends.
    const float inset = radius * 0.8f;
    list.AddRoundedRect({{-half.x + inset, half.y - 0.042f}, {half.x - inset, half.y - 0.02f}},
                        {.tint = kWhite.WithAlpha(0.42f * color.a), .radius = 1});
}

ShadowRenderer::ShadowRenderer(std::span<const Vec2> outline) {
    constexpr float kBlur = 0.024f;
    const Color shade = kBoardInk.WithAlpha(0.13f);
    const std::vector<Vec2> outer = InsetOutline(outline, -kBlur * 0.6f);
    // The border's inner ring comes first. Filling that very ring leaves no seam.
    MeshPart part = PolygonBorder(outer, kBlur, shade);
    // The vertices after the inner ring form the outer one. Making them transparent lets the
    // shadow fade out across the border.
    for (size_t i = outer.size(); i < part.vertices.size(); ++i) part.vertices[i].color.a = 0;
    // These indices are used on the border's vertices, which works only while FlatPolygon numbers
    // its corners in the same order as the inner ring.
    const std::vector<int> filling = FlatPolygon(outer).indices;
    part.indices.insert(part.indices.end(), filling.begin(), filling.end());
    mesh = MakeMesh({std::move(part)});
}

void ShadowRenderer::Record(DrawList& list, const CameraView& view) const {
    Mat4 toWorld = object.WorldMatrix();
    // Column 3 is the translation, so the shift is along the world's axes and does not turn with
    // the object.
    toWorld[3] += Vec4(0.008f, -0.03f, 0, 0);
    list.AddMesh({mesh, view.worldToView * toWorld, view.projection, {.lit = false}});
}

std::vector<MeshPart> GlassParts(std::span<const Vec2> outline, Color color, float opacity) {
    constexpr float kRim = 0.017f;
    // The rim lies over the pane's edge and fades out beyond it.
    MeshPart pane =
        Shaded(FlatPolygon(outline), color.Lighter(0.16f).WithAlpha(opacity), color.WithAlpha(opacity));
    pane.fringed = false;
    // `opacity` affects only the pane; the rim stays nearly opaque, so even very clear glass keeps
    // a visible edge.
    return {std::move(pane), Shaded(PolygonBorder(outline, kRim), color.Lighter(0.8f).WithAlpha(0.95f),
                                    color.Lighter(0.5f).WithAlpha(0.9f))};
}

// The pale edge shows only towards the bottom and the filling is darkest at the top, as if light
// fell in from above. A darkness of 0.5 fades to 0.3.
std::vector<MeshPart> HollowParts(std::span<const Vec2> outline, float darkness) {
    return {
        Shaded(PolygonBorder(InsetOutline(outline, -0.01f), 0.01f), kWhite.WithAlpha(0),
               kWhite.WithAlpha(0.55f)),
        Shaded(FlatPolygon(outline), kBoardInk.WithAlpha(darkness), kBoardInk.WithAlpha(darkness * 0.6f))};
}

MeshRenderer& AddUnlit(Object& object, std::vector<MeshPart> parts) {
    return object.Add<MeshRenderer>(MakeMesh(std::move(parts)), Material::Unlit(kWhite));
}

SpriteRenderer& AddPicture(Object& parent, std::string name, Sprite picture, float width, Vec3 at) {
    // The height follows the picture's proportions: 2 by 1 at width 0.5 becomes 0.5 by 0.25.
    // Without a picture the size is a square, and nothing is divided.
    const Vec2 size = picture ? picture.Size() * (width / picture.Size().x) : Vec2(width);
    return parent.CreateChild(std::move(name)).SetLocalPosition(at).Add<SpriteRenderer>(picture, size);
}

} // namespace game
