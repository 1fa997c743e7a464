#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// A mesh made by code, and made again as often as it changes, as a view cone is each frame from where its
/// rays end. Give it the arrays, then Rebuild() and show what it returns:
///
///     fan.SetVertices(points);      // rays + 1, the apex first
///     fan.SetUV(uv);
///     fan.SetTriangles(triangles);
///     renderer.mesh = fan.Rebuild();
///
/// Each Rebuild after a change gives a Mesh that nothing else holds at that moment, with its bounds, its
/// normals (unless given) and its edges worked out again; once a few have been made it reuses their memory,
/// so rebuilding each frame allocates nothing. A Rebuild from the arrays of the last gives the last mesh
/// again, so that a cone that stands still (as in a paused round) leaves the frame as it was and it is not
/// drawn. A triangle that names a vertex beyond the vertices is left out.
class ProceduralMesh {
public:
    ProceduralMesh();

    /// In the mesh's own coordinates.
    void SetVertices(std::span<const Vec3> positions);
    /// One a vertex; missing ones are (0, 0).
    void SetUV(std::span<const Vec2> uv);
    /// One a vertex; missing ones are white. Multiplies the material's colour, so it can fade an edge.
    void SetColors(std::span<const Color> colors);
    /// One a vertex; while none are given, each is the mean of the faces about it.
    void SetNormals(std::span<const Vec3> normals);
    /// Three vertex indices a triangle, counter-clockwise as seen from the side it faces. A fan on the ground
    /// whose triangles run apex, ray k, ray k + 1 with the rays sweeping from its left edge to its right (as
    /// seen from above) faces down: draw it with a doubleSided material, or list each triangle the other way.
    void SetTriangles(std::span<const int> indices);
    /// Forgets the arrays: the next Rebuild gives an empty mesh.
    void Clear();
    /// Whether an edge whose triangles do not share their vertices fades out over a pixel (true).
    void SetFringed(bool value);

    /// The mesh of the arrays as they are now.
    const MeshPtr& Rebuild();
    /// As last rebuilt; empty at first.
    const MeshPtr& Current() const { return current; }

private:
    /// A mesh of the pool that only the pool holds, or a new one in its place.
    Mesh& Spare();

    std::vector<Vec3> positions;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    std::vector<Vec3> normals;
    std::vector<int> indices;
    bool fringed = true;
    /// Whether the arrays differ from those of the last Rebuild.
    bool changed = true;

    std::array<std::shared_ptr<Mesh>, 3> pool;
    MeshPtr current;
    /// Scratch for finding the edges that two triangles share.
    std::vector<std::pair<uint64_t, int>> edges;
};

} // namespace engine
