/*
 * Paints small meshes on the CPU into a fixed grid of atlas cells, so that later frames can draw
 * each as one textured quad. A lookup flattens the placement to a linear map and rounds it into a
 * key; on a miss the least recently used cell is repainted. The key map points into the cell
 * array, which must therefore keep its size. The frame counter protects pictures already handed
 * out in the current frame.
 */
#include "engine/render/backend/stamp_cache.h"

#include <algorithm>

#include "engine/math/bounding.h"
#include "engine/render/backend/lighting.h"
#include "engine/render/backend/soft_raster.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr int kColumns = 25;
constexpr int kRows = 8;
// A burst is spread out: 100 new poses at once take four frames to paint.
constexpr int kMostPaintedInAFrame = 32;
/// Texels between a mesh and its picture's border: room for the fringe.
constexpr float kMargin = 2;
/// More texels than pixels keep a stamp sharp wherever it falls between pixels.
constexpr float kLeastOversampling = 1.25f;

/// Each element in `steps`ths of the matrix's typical row length.
template <class Matrix>
auto Rounded(const Matrix& m, float rowLength, float steps) {
    constexpr int kHeight = Matrix::col_type::length();
    std::array<int, 3 * kHeight> rounded;
    for (int i = 0; i < 3 * kHeight; ++i) {
        rounded[i] = static_cast<int>(std::lround(m[i / kHeight][i % kHeight] / rowLength * steps));
    }
    return rounded;
}

template <class Matrix>
float RowLength(const Matrix& m) {
    const float squares = glm::dot(m[0], m[0]) + glm::dot(m[1], m[1]) + glm::dot(m[2], m[2]);
    return std::sqrt(squares / Matrix::col_type::length());
}

} // namespace

StampCache::StampCache(Atlas& atlas)
    : atlas(atlas), top(atlas.ReserveRows(kRows * kCellSize)), cells(kColumns * kRows) {}

std::optional<StampCache::Stamp> StampCache::Find(const DrawList::MeshShape& shape,
                                                  const MeshPlacement& placement) {
    // Across so small a thing, perspective is as good as linear.
    const Mat4& m = placement.toScreen;
    // The derivative of the perspective divide at the mesh's origin: a step along an axis changes
    // w as well as x and y, hence the term with the origin.
    const Vec2 origin = Vec2(m[3]) / m[3].w;
    Flattening flattening;
    for (int axis = 0; axis < 3; ++axis) flattening[axis] = (Vec2(m[axis]) - origin * m[axis].w) / m[3].w;
    const float scale = RowLength(flattening);
    const glm::mat2 spread = flattening * glm::transpose(flattening);
    // The determinant equals scale^4 when the pose is stretched evenly both ways, and falls below
    // half of that once the shorter stretch is under about 0.41 of the longer. The negated test
    // also turns away NaN and a zero scale, before the logarithm and the divisions below.
    const bool squashed = !(glm::determinant(spread) > 0.5f * scale * scale * scale * scale);
    if (squashed) return std::nullopt;

    const MeshPaint& paint = shape.paint;
    // Size is rounded up to half octaves: a scale of 10 wants 12.5 texels per unit, gets the key
    // 8, and is painted at 2^4 = 16. Unlit meshes are painted white, so their colour stays out of
    // the key.
    const Key key{.mesh = shape.mesh.get(),
                  .flattening = Rounded(flattening, scale, 16),
                  .normals = Rounded(placement.toViewNormal, RowLength(placement.toViewNormal), 8),
                  .halfOctaves = static_cast<int>(std::ceil(2 * std::log2(scale * kLeastOversampling))),
                  .litColor = paint.lit ? LightingKey(paint.color, paint.gloss) : 0,
                  .lit = paint.lit,
                  .mirrored = placement.mirrored,
                  .doubleSided = paint.doubleSided};
    auto found = cellsByKey.find(key);
    if (found == cellsByKey.end()) {
        // Cells not yet painted have `lastUsed` 0 and go first. If even the oldest was used this
        // frame, all were, and repainting one would change a picture that this frame already
        // draws.
        Cell& oldest = *std::ranges::min_element(cells, {}, &Cell::lastUsed);
        if (oldest.lastUsed == frame || paintedThisFrame == kMostPaintedInAFrame) return std::nullopt;
        ++paintedThisFrame;
        // Must come before the cell is overwritten, while it still holds the old key; otherwise
        // that key would lead to the new picture.
        cellsByKey.erase(oldest.key);
        oldest = {.key = key, .mesh = shape.mesh, .flattening = flattening / scale};
        Paint(oldest, paint, placement, std::exp2(key.halfOctaves / 2.0f));
        found = cellsByKey.emplace(key, &oldest).first;
    }

    Cell& cell = *found->second;
    cell.lastUsed = frame;
    // The stretch and turn that best take the painted pose to the present one.
    const glm::mat2x3 transposed = glm::transpose(cell.flattening);
    // Least squares; the inverse exists because squashed poses were turned away above. Just after
    // painting, this is `scale` times the identity.
    const glm::mat2 fit = flattening * transposed * glm::inverse(cell.flattening * transposed);
    const Vec2 size = cell.covered.Size();
    return Stamp{cell.region, {fit[0] * size.x, fit[1] * size.y, origin + fit * cell.covered.min}};
}

void StampCache::Paint(Cell& cell, const MeshPaint& paint, MeshPlacement placement, float texelsPerUnit) {
    Bounds2 box = kNoBounds;
    for (const MeshPart& part : cell.mesh->Parts()) {
        for (const MeshVertex& vertex : part.vertices) Include(box, cell.flattening * vertex.position);
    }
    // The last texel taken off is for the rounding up below.
    const float room = kCellSize - Atlas::kPadding - 2 * kMargin - 1;
    texelsPerUnit = std::min(texelsPerUnit, room / std::max(box.Size().x, box.Size().y));
    const Vec2 texels = glm::ceil(box.Size() * texelsPerUnit) + 2 * kMargin;
    cell.covered.min = box.min - kMargin / texelsPerUnit;
    cell.covered.max = cell.covered.min + texels / texelsPerUnit;

    // From here `toScreen` leads to texels, with w fixed at 1, so the picture holds no
    // perspective.
    for (int axis = 0; axis < 3; ++axis) {
        placement.toScreen[axis] = {cell.flattening[axis] * texelsPerUnit, placement.toScreen[axis].z, 0};
    }
    placement.toScreen[3] = {-cell.covered.min * texelsPerUnit, 0, 1};
    // Alpha, additive blending and an unlit mesh's colour are left to whoever draws the stamp.
    placement.color = kWhite;
    placement.additive = false;
    placement.region = {.size = Vec2(1)};
    geometry.Clear();
    tessellator.Add(geometry, *cell.mesh, placement);

    Bitmap bitmap(static_cast<int>(texels.x), static_cast<int>(texels.y));
    Rasterise(geometry, bitmap,
              [&](Vec2 uv) { return paint.lit ? LitBallAt(uv, paint.color, paint.gloss) : kWhite; });
    // Cell 27 is column 2 of row 1: 160 texels across and 80 below `top`.
    const int index = static_cast<int>(&cell - cells.data());
    cell.region = atlas.Write(index % kColumns * kCellSize, top + index / kColumns * kCellSize, bitmap);
}

void StampCache::EndFrame() {
    ++frame;
    paintedThisFrame = 0;
}

} // namespace engine
