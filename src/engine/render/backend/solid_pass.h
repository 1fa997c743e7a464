#pragma once

#include <span>

#include "engine/render/backend/geometry.h"
#include "engine/render/backend/mesh_buffers.h"
#include "engine/render/backend/static_scenery.h"

namespace engine {

/// Draws the opaque meshes of a 3D camera that the GPU keeps (`Geometry::Resident`): projected and lit by
/// the world's sun and sky in a vertex shader, cut at the near plane by GL's own clipping, and put in
/// order by the depth buffer. What stands still is drawn from `StaticScenery`, the rest mesh by mesh from
/// `MeshBuffers`.
class SolidPass {
public:
    SolidPass();
    SolidPass(const SolidPass&) = delete;
    ~SolidPass();

    /// One camera's draws, into a screen of this size; `rowsFromTop` as the painter's. The first call of a
    /// frame serves the scenery. Leaves the vertex array and program unbound.
    void Draw(std::span<const Geometry::Resident> draws, Vec2 screen, bool rowsFromTop);
    /// Lets go of what was not drawn.
    void EndFrame();

    int DrawCalls() const { return drawCalls; }
    int Triangles() const { return triangles; }
    const MeshBuffers& Buffers() const { return buffers; }
    const StaticScenery& Scenery() const { return scenery; }

private:
    unsigned program;
    MeshBuffers buffers;
    StaticScenery scenery;
    std::vector<char> shown;
    bool sceneryServed = false;
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace engine
