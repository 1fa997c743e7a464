/*
 * Gathers a frame's triangles. Shapes append vertices and indices, `Use` divides the indices into
 * batches, and `Clip` rewrites what was added since a mark. A batch stores only its start and runs
 * to the start of the next, so starts must stay in ascending order, and code that moves indices
 * must move them too.
 */
#include "engine/render/backend/geometry.h"

#include <algorithm>

namespace engine {
namespace {

// The contrast is not blended, as the shader takes it flat.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), a.contrast,
            Lerp(a.depth, b.depth, t)};
}

} // namespace

// An empty last batch is dropped first, so switching state and back with nothing drawn between
// continues the earlier batch.
void Geometry::Use(unsigned texture, bool blended, Depth depth) {
    if (!batches.empty() && batches.back().firstIndex == indices.size()) batches.pop_back();
    if (!batches.empty()) {
        const Batch& last = batches.back();
        if (last.texture == texture && last.blended == blended && last.depth == depth) return;
    }
    batches.push_back({texture, blended, indices.size(), depth});
}

bool Geometry::UsesDepth() const {
    return !resident.empty() ||
           std::ranges::any_of(batches, [](const Batch& batch) { return batch.depth != Depth::Ignored; });
}

size_t Geometry::DepthEnd() const {
    size_t end = resident.empty() ? 0 : std::min(resident.back().batch, batches.size());
    for (size_t i = end; i < batches.size(); ++i) {
        if (batches[i].depth != Depth::Ignored) end = i + 1;
    }
    return end;
}

void Geometry::Clip(Mark since, const HalfPlane& keep) {
    const auto depth = [&](const Vertex& vertex) {
        return glm::dot(vertex.position - keep.point, keep.normal);
    };
    const auto isInside = [&](const Vertex& vertex) { return depth(vertex) >= 0; };
    if (std::all_of(vertices.begin() + since.vertex, vertices.end(), isInside)) return;

    const std::vector<uint32_t> whole(indices.begin() + since.index, indices.end());
    indices.resize(since.index);
    // A batch that starts exactly at the mark keeps its start.
    auto batch = std::ranges::upper_bound(batches, since.index, {}, &Batch::firstIndex);
    // Runs one step past the last triangle, to move batches that start at the very end.
    for (size_t first = 0; first <= whole.size(); first += 3) {
        for (; batch != batches.end() && batch->firstIndex == since.index + first; ++batch) {
            batch->firstIndex = indices.size();
        }
        if (first == whole.size()) break;

        uint32_t corners[4];
        int count = 0;
        // Corner depths 3, 3 and -1 keep two corners and add cuts at t = 0.75 and 0.25: four
        // corners, so two triangles.
        for (int edge = 0; edge < 3; ++edge) {
            const uint32_t from = whole[first + edge];
            const uint32_t to = whole[first + (edge + 1) % 3];
            const float fromDepth = depth(vertices[from]);
            const float toDepth = depth(vertices[to]);
            if (fromDepth >= 0) corners[count++] = from;
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            corners[count++] = NextVertex();
            // The depths lie on different sides of zero, so the divisor is never zero.
            vertices.push_back(Between(vertices[from], vertices[to], fromDepth / (fromDepth - toDepth)));
        }
        for (int i = 2; i < count; ++i) AddTriangle(corners[0], corners[i - 1], corners[i]);
    }
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    resident.clear();
    background.reset();
}

} // namespace engine
