/*
 * Turns recorded mesh shapes into geometry, choosing the cheapest way that can show each one. Flat
 * shapes are placed, tested against the screen, and then drawn as a cached stamp or, failing that,
 * triangle by triangle. Solid shapes are either recorded for the GPU's own pass or projected here
 * by the solid tessellator. Both routes take alpha from the current state and end by adding to the
 * same geometry, so the order of calls is the order of drawing within it.
 */
#include <algorithm>

#include "engine/math/bounding.h"
#include "engine/render/backend/tessellator.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Works out what both flat and solid meshes need from the transform: its normal matrix, whether it
// mirrors, and how the paint is lit.
MeshPlacement Place(const DrawList::MeshShape& shape, float alpha) {
    using Lighting = MeshPlacement::Lighting;
    const MeshPaint& paint = shape.paint;
    const glm::mat3 m(shape.toView);
    // The cofactor matrix is the inverse transpose times the determinant, so it turns normals
    // rightly under uneven scaling without a division. Doubling x alone gives diag(1, 2, 2), which
    // is diag(0.5, 1, 1) times 2; the extra length goes when the normals are normalised.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    // This dot product is the determinant. When it is negative the cofactors point the wrong way,
    // and are negated below.
    const bool mirrored = glm::dot(cofactors[0], m[0]) < 0;
    const Lighting lighting =
        !paint.lit ? Lighting::None : (paint.picture ? Lighting::ByVertex : Lighting::ByLitBall);
    // A lit ball's texture already holds the paint's colour, so the vertices are white there;
    // otherwise the colour would be multiplied in twice.
    return {
        .toScreen = shape.projection * shape.toView,
        .toViewNormal = mirrored ? -cofactors : cofactors,
        .mirrored = mirrored,
        .doubleSided = paint.doubleSided,
        .lighting = lighting,
        .color = (lighting == Lighting::ByLitBall ? kWhite : paint.color).WithAlpha(paint.color.a * alpha),
        .additive = paint.additive};
}

/// The box on the screen around the mesh; nothing if it reaches behind the camera.
std::optional<Bounds2> BoxOnScreen(const Mesh& mesh, const Mat4& toScreen) {
    Bounds2 box = kNoBounds;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` pick the low or high end of each axis: 5 is high x, low y, high z.
        const Vec3 local = glm::mix(mesh.Min(), mesh.Max(), glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 point = toScreen * Vec4(local, 1);
        // Dividing by a w near zero or below it would throw the corner far off or to the opposite
        // side, so the box would mean nothing. Callers take the whole screen instead, which keeps
        // the mesh.
        if (point.w < MeshPlacement::kNearestW) return std::nullopt;
        Include(box, Vec2(point) / point.w);
    }
    return box;
}

} // namespace

bool Tessellator::IsResident(const DrawList::MeshShape& shape, const SolidPlacement& placement) const {
    // What the GPU's own pass does not do (pictures, cuts, fills, clips, greyscale, blending) is tessellated.
    const MeshPaint& paint = shape.paint;
    const Bounds2& clip = state->clip;
    // A clip that covers the whole screen counts as none.
    const bool clipped = clip.min.x > 0 || clip.min.y > 0 || clip.max.x < screen.x || clip.max.y < screen.y;
    // `projection[2].w` is what depth adds to w: zero for an orthographic camera, whose solids are
    // therefore tessellated.
    return !placement.translucent && !paint.picture && !paint.softDisc && paint.fill.amount >= 1 &&
           shape.cut == Vec4(0) && !clipped && !state->greyscale && shape.projection[2].w != 0;
}

void Tessellator::Add(const DrawList::MeshShape& shape) {
    if (shape.solid) return AddSolid(shape);
    const MeshPlacement placement = Place(shape, state->alpha);
    const Bounds2 box = BoxOnScreen(*shape.mesh, placement.toScreen).value_or(Bounds2{Vec2(0), screen});
    if (box.Intersection({Vec2(0), screen}).IsEmpty()) return;
    const float pixelsAcross = std::max(box.Size().x, box.Size().y);
    // Stamps have no picture in their key, so meshes with one are kept out.
    const bool small = pixelsAcross <= StampCache::kCellSize && !shape.paint.picture;
    AddFilled(shape.paint.fill, {shape.mesh->Min(), shape.mesh->Max()}, Affine2::OfPlane(placement.toScreen),
              [&] {
                  // A stamp may be refused, for a squashed pose or a frame that has painted its
                  // share, and then the mesh itself is drawn.
                  if (!small || !AddStamp(shape, placement)) AddMesh(shape, placement, pixelsAcross);
              });
}

bool Tessellator::AddStamp(const DrawList::MeshShape& shape, const MeshPlacement& placement) {
    const std::optional<StampCache::Stamp> stamp = textures.Stamps().Find(shape, placement);
    if (!stamp) return false;
    geometry.Use(stamp->region.texture);
    const uint32_t first = geometry.NextVertex();
    // Tints the stamp: an unlit one was painted white and gets its colour here, while a lit one
    // has its colour already and gets only the alpha.
    const Vec4 color = Premultiplied(placement.color, placement.additive);
    for (const Vec2 corner : kUnitSquare) {
        geometry.vertices.push_back({stamp->toScreen(corner), stamp->region.At(corner), color});
    }
    geometry.AddQuad(first, first + 1, first + 2, first + 3);
    return true;
}

// Takes the placement by value, as it fills in the region.
void Tessellator::AddMesh(const DrawList::MeshShape& shape, MeshPlacement placement, float pixelsAcross) {
    const MeshPaint& paint = shape.paint;
    if (paint.picture) {
        // A mesh 200 pixels across with a 400 by 100 picture asks for it at a scale of 0.5.
        const Vec2 natural = paint.picture.Size();
        placement.region =
            textures.Picture(paint.picture, pixelsAcross / std::max(natural.x, natural.y), false);
    } else {
        placement.region = paint.lit ? textures.LitBall(paint.color, paint.gloss) : textures.White();
    }
    geometry.Use(placement.region.texture);
    meshes.Add(geometry, *shape.mesh, placement);
}

void Tessellator::AddSolid(const DrawList::MeshShape& shape) {
    const MeshPaint& paint = shape.paint;
    // Only the normal matrix and the mirroring are used from this. Its colour may have been
    // whitened for a lit ball, so the paint's own is taken below.
    const MeshPlacement flat = Place(shape, state->alpha);
    SolidPlacement placement{.toView = shape.toView,
                             .projection = shape.projection,
                             .toViewNormal = flat.toViewNormal,
                             .mirrored = flat.mirrored,
                             .doubleSided = paint.doubleSided,
                             .lit = paint.lit,
                             .color = paint.color.WithAlpha(paint.color.a * state->alpha),
                             .gloss = paint.picture ? 0 : paint.gloss,
                             .additive = paint.additive,
                             .cut = shape.cut,
                             .solid = *shape.solid};
    placement.translucent = placement.color.a < 1 || paint.additive;
    // The viewer lies towards -z, so for a sun along y this is about (0, 0.71, -0.71). It is
    // halfway only if `towardsSun` has unit length.
    placement.glintNormal = glm::normalize(placement.solid.light.towardsSun + Vec3(0, 0, -1));
    if (state->greyscale) {
        const float luma = Luma(placement.color.r, placement.color.g, placement.color.b);
        placement.color = Color{luma, luma, luma, placement.color.a};
    }
    const Mesh& mesh = *shape.mesh;
    // Whether it is in view is for the GPU's pass to tell, as what stands still is drawn in chunks.
    if (IsResident(shape, placement)) {
        // The light is pointed to in the shape, not in the local placement, which ends with this
        // call; the shape must outlive the use of the record. A gloss of -1 marks an unlit mesh,
        // and `batch` is the number of batches there were before it.
        geometry.resident.push_back({.mesh = shape.mesh,
                                     .toView = shape.toView,
                                     .projection = shape.projection,
                                     .worldToView = placement.solid.worldToView,
                                     .toViewNormal = placement.toViewNormal,
                                     .mirrored = placement.mirrored,
                                     .doubleSided = placement.doubleSided,
                                     .color = placement.color,
                                     .gloss = placement.lit ? placement.gloss : -1,
                                     .nearClip = placement.solid.nearClip,
                                     .light = &shape.solid->light,
                                     .batch = geometry.batches.size()});
        return;
    }
    if (SolidTessellator::IsOffScreen(mesh.Min(), mesh.Max(), placement, screen)) return;
    if (paint.softDisc) {
        // Whole for the middle third of the radius, and fading from there out.
        placement.region = textures.Cone();
        // A third of the way out an even cone has fallen to 2/3, and 1.5 times that is 1; two
        // thirds out it gives 0.5.
        placement.contrast = {1.5f, 0};
    } else if (paint.picture) {
        const Vec2 natural = paint.picture.Size();
        const Bounds2 box =
            BoxOnScreen(mesh, shape.projection * shape.toView).value_or(Bounds2{Vec2(0), screen});
        const float pixelsAcross = std::max(box.Size().x, box.Size().y);
        const bool slides = paint.slide != 0;
        // Sliding moves u past the picture's edge, so it needs a texture that repeats and not a
        // region with neighbours.
        placement.region =
            slides ? textures.RepeatingPicture(paint.picture)
                   : textures.Picture(paint.picture, pixelsAcross / std::max(natural.x, natural.y), false);
        if (slides) placement.slide = paint.slide;
    } else {
        // Plain colour needs no texture, which saves each pixel a look-up.
        placement.region = {.size = Vec2(1), .opaque = true};
    }
    const Affine2 toScreen = Affine2::OfPlane(shape.projection * shape.toView);
    AddFilled(paint.fill, {mesh.Min(), mesh.Max()}, toScreen, [&] { solids.Add(geometry, mesh, placement); });
}

} // namespace engine
