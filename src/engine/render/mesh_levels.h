#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// The part with its vertices snapped to a grid of cubes of this side (in the part's units) from `origin`:
/// those in one cube become one, at their mean, with their mean colour and normal, except that vertices
/// whose normals differ by more than 60 degrees stay apart (at the same place), so a crease stays sharp.
/// Triangles left with no area, and repeats, are dropped; so none is made of fewer than three places.
MeshPart Clustered(const MeshPart& part, Vec3 origin, float cell);

/// The coarser versions worth keeping of a mesh, coarsest last: each has at most half the triangles of the
/// one before. None for a mesh of few triangles, such as a box or a slab.
std::vector<MeshLevel> MakeLevels(const Mesh& mesh);

/// Which to draw of a mesh whose own unit is `pixelsPerUnit` across on the screen: 0 for the mesh itself,
/// k for `levels[k - 1]`. The coarsest that strays from the mesh by less than a pixel on the screen.
size_t PickLevel(const std::vector<MeshLevel>& levels, float pixelsPerUnit);

/// Pixels across one of the units of a mesh whose box is `min` to `max`, placed by `toView` under a painter's
/// projection, where the ball about the box comes nearest the camera (so a long mesh that runs past it is
/// taken as near); infinite once that is behind the camera.
float PixelsPerUnit(Vec3 min, Vec3 max, const Mat4& toView, const Mat4& projection);

} // namespace engine
