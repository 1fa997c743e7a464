#include "engine/render/mesh_levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

/// A mesh of fewer triangles than this is drawn as it is: a coarser one would save less than it costs to
/// keep.
constexpr size_t kFewestTriangles = 64;
/// The grids of the coarser versions, as a share of the longest side of the mesh's box.
/// A round mesh loses about half its triangles to the first and most of them to the second. (A third of the
/// side, between them, kept a quarter of a ball's triangles but looked faceted where it was picked.)
constexpr std::array kCellShares = {1.0f / 4, 1.0f / 2};
/// How far, in pixels, a version's surface may stray from the mesh's and still look like it: a tree of 16
/// segments is sent with half its triangles once it is about 45 pixels across or less.
constexpr float kStrayPixels = 0.7f;
/// How far along each axis a coarser version's box may be from the mesh's, as a share of the mesh's size.
constexpr float kBoxShare = 0.2f;
/// Normals within this (the cosine of 60 degrees) of a cell's first merge; farther ones are a crease.
constexpr float kSameSide = 0.5f;

/// Three grid coordinates, 21 bits each, in one key.
uint64_t CellKey(Vec3 at) {
    constexpr int64_t kBias = 1 << 20;
    const auto axis = [](float value) {
        return static_cast<uint64_t>(
            std::clamp<int64_t>(static_cast<int64_t>(std::floor(value)) + kBias, 0, 2 * kBias - 1));
    };
    return axis(at.x) << 42 | axis(at.y) << 21 | axis(at.z);
}

/// Whether most of its vertices stand alone where they are, as on a smooth surface; on a flat-shaded one
/// each corner comes once for each face about it.
bool IsSmooth(const MeshPart& part) {
    std::unordered_set<uint64_t> places;
    for (const MeshVertex& vertex : part.vertices) {
        const Vec3 p = vertex.position;
        places.insert(std::hash<float>{}(p.x) * 73856093 ^ std::hash<float>{}(p.y) * 19349663 ^
                      std::hash<float>{}(p.z) * 83492791);
    }
    return places.size() * 4 >= part.vertices.size() * 3;
}

/// Whether the box of a coarser version is the mesh's, within a fifth of its size along each axis: snapping
/// a thin thing to a grid coarser than it is thick would flatten it.
bool KeepsItsBox(const Mesh& mesh, const Mesh& coarse) {
    const Vec3 size = mesh.Max() - mesh.Min();
    const Vec3 apart = glm::max(glm::abs(coarse.Min() - mesh.Min()), glm::abs(coarse.Max() - mesh.Max()));
    return glm::all(glm::lessThanEqual(apart, kBoxShare * size));
}

/// Whether an edge of it is longer than this: such a part is flat there (a slab's top, a cylinder's side),
/// and snapping it would only cut its corners.
bool HasEdgeLongerThan(const MeshPart& part, float length) {
    for (size_t edge = 0; edge < part.indices.size(); ++edge) {
        const size_t next = edge % 3 == 2 ? edge - 2 : edge + 1;
        const Vec3 along =
            part.vertices[part.indices[next]].position - part.vertices[part.indices[edge]].position;
        if (glm::dot(along, along) > length * length) return true;
    }
    return false;
}

size_t TriangleCount(const Mesh& mesh) {
    size_t count = 0;
    for (const MeshPart& part : mesh.Parts()) count += part.indices.size() / 3;
    return count;
}

} // namespace

MeshPart Clustered(const MeshPart& part, Vec3 origin, float cell) {
    struct Cell {
        Vec3 sum{0};
        int count = 0;
        std::vector<int> groups;
    };
    struct Group {
        Vec3 seed;
        Vec3 normal{0};
        Vec4 color{0};
        Vec2 uv{0};
        int count = 0;
        int cell = 0;
    };
    std::unordered_map<uint64_t, int> cellOfKey;
    std::vector<Cell> cells;
    std::vector<Group> groups;
    std::vector<int> groupOf(part.vertices.size());
    for (size_t v = 0; v < part.vertices.size(); ++v) {
        const MeshVertex& vertex = part.vertices[v];
        const auto [found, added] =
            cellOfKey.emplace(CellKey((vertex.position - origin) / cell), static_cast<int>(cells.size()));
        if (added) cells.emplace_back();
        const int c = found->second;
        cells[c].sum += vertex.position;
        ++cells[c].count;
        const float length = glm::length(vertex.normal);
        const Vec3 normal = length > 0 ? vertex.normal / length : Vec3(0);
        const auto same = std::ranges::find_if(cells[c].groups, [&](int g) {
            return glm::dot(groups[g].seed, normal) > kSameSide || length == 0;
        });
        int g = 0;
        if (same != cells[c].groups.end()) {
            g = *same;
        } else {
            g = static_cast<int>(groups.size());
            groups.push_back({.seed = normal, .cell = c});
            cells[c].groups.push_back(g);
        }
        Group& group = groups[g];
        group.normal += normal;
        group.color += Vec4(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a);
        group.uv += vertex.uv;
        ++group.count;
        groupOf[v] = g;
    }

    MeshPart coarse;
    coarse.fringed = part.fringed;
    for (const Group& group : groups) {
        const Cell& home = cells[group.cell];
        const float length = glm::length(group.normal);
        const Vec4 color = group.color / static_cast<float>(group.count);
        coarse.vertices.push_back({.position = home.sum / static_cast<float>(home.count),
                                   .normal = length > 0 ? group.normal / length : group.seed,
                                   .color = {color.r, color.g, color.b, color.a},
                                   .uv = group.uv / static_cast<float>(group.count)});
    }
    // Each triangle once, whichever corner it starts from.
    std::unordered_set<uint64_t> kept;
    for (size_t first = 0; first + 2 < part.indices.size(); first += 3) {
        std::array<int, 3> corner{};
        for (int i = 0; i < 3; ++i) corner[i] = groupOf[part.indices[first + i]];
        const int a = groups[corner[0]].cell, b = groups[corner[1]].cell, c = groups[corner[2]].cell;
        if (a == b || b == c || c == a) continue;
        const Vec3 p = coarse.vertices[corner[0]].position;
        const Vec3 across =
            glm::cross(coarse.vertices[corner[1]].position - p, coarse.vertices[corner[2]].position - p);
        if (glm::dot(across, across) <= std::pow(1e-4f * cell * cell, 2.0f)) continue;
        std::ranges::rotate(corner, std::ranges::min_element(corner));
        const uint64_t key = static_cast<uint64_t>(corner[0]) << 42 | static_cast<uint64_t>(corner[1]) << 21 |
                             static_cast<uint64_t>(corner[2]);
        if (!kept.insert(key).second) continue;
        coarse.indices.insert(coarse.indices.end(), corner.begin(), corner.end());
    }
    return coarse;
}

std::vector<MeshLevel> MakeLevels(const Mesh& mesh) {
    const size_t whole = TriangleCount(mesh);
    if (whole < kFewestTriangles) return {};
    const Vec3 size = mesh.Max() - mesh.Min();
    const float longest = std::max({size.x, size.y, size.z});
    if (!(longest > 0)) return {};
    // Only a mesh that is smooth all over: one with a flat-shaded or flat part (a house, a slab, a cylinder's
    // side) has few triangles where it is flat, and snapping would only cut its corners.
    const float longestEdge = 2 * longest * kCellShares.front();
    for (const MeshPart& part : mesh.Parts()) {
        if (!IsSmooth(part) || HasEdgeLongerThan(part, longestEdge)) return {};
    }
    const Vec3 centre = (mesh.Min() + mesh.Max()) / 2.0f;
    std::vector<MeshLevel> levels;
    size_t before = whole;
    for (const float share : kCellShares) {
        const float cell = longest * share;
        // The grid's cells lie evenly about the middle, so that a round thing is snapped alike on all its
        // sides.
        const Vec3 origin = centre - cell * std::ceil(longest / cell - 1e-3f) / 2;
        std::vector<MeshPart> parts;
        size_t after = 0;
        for (const MeshPart& part : mesh.Parts()) {
            parts.push_back(Clustered(part, origin, cell));
            after += parts.back().indices.size() / 3;
        }
        // The first saves at least half of the mesh's triangles, each after it a third of the one before.
        if (after == 0 || after * 2 > whole || after * 3 > before * 2) continue;
        MeshPtr coarse = MakeMesh(std::move(parts));
        if (!KeepsItsBox(mesh, *coarse)) continue;
        // A curve of radius r snapped to a grid of side c strays from itself by about c * c / (8 r).
        levels.push_back({std::move(coarse), cell * cell / (4 * longest)});
        before = after;
    }
    return levels;
}

size_t PickLevel(const std::vector<MeshLevel>& levels, float pixelsPerUnit) {
    size_t level = 0;
    for (size_t k = 0; k < levels.size(); ++k) {
        if (levels[k].stray * pixelsPerUnit <= kStrayPixels) level = k + 1;
    }
    return level;
}

float PixelsPerUnit(Vec3 min, Vec3 max, const Mat4& toView, const Mat4& projection) {
    const float scale =
        std::max({glm::length(Vec3(toView[0])), glm::length(Vec3(toView[1])), glm::length(Vec3(toView[2]))});
    if (projection[2].w == 0) return std::abs(projection[0].x) * scale; // orthographic
    const Vec3 centre(toView * Vec4((min + max) / 2.0f, 1));
    const float nearest = centre.z - glm::length(max - min) / 2 * scale;
    return nearest > 0 ? std::abs(projection[0].x) * scale / nearest : std::numeric_limits<float>::infinity();
}

} // namespace engine
