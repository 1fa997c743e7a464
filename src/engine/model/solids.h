#pragma once

#include <span>

#include "engine/render/mesh.h"

// Closed shapes for 3D scenes, in metres with y up, centred on the origin. Each is one surface whose
// triangles run counter-clockwise seen from outside, with normals and white vertices. `segments` go once
// round a shape's y axis. A 3D camera lights each vertex and blends the colours between them, so a curve
// needs segments enough for its light to look smooth, not only its outline.
namespace engine::solid {

/// Its faces square to the axes, each with vertices of its own; sharp edges: 12 triangles.
MeshPart Box(Vec3 size);
/// Edges and corners rounded over `bevel` (less than half the smallest side), in `segments` steps
/// (even) across each rounded edge. The rounding is what catches the light.
MeshPart BevelledBox(Vec3 size, float bevel, int segments = 2);
/// About y, its rims rounded over `bevel` (at most the radius and half the height) in `bevelSegments`.
MeshPart Cylinder(float radius, float height, int segments = 16, float bevel = 0, int bevelSegments = 2);
/// Its base at -height / 2; a `topRadius` above 0 cuts it flat there.
MeshPart Cone(float radius, float height, int segments = 16, float topRadius = 0);
/// Upright, `height` from end to end (at least twice the radius).
MeshPart Capsule(float radius, float height, int segments = 12);
MeshPart Sphere(float radius, int segments = 12);
/// Turns a profile of (radius, y) points about the y axis. It runs from the bottom up with the outside on
/// its right, so a closed solid starts and ends on the axis. Where it turns by more than `creaseDegrees`
/// the edge is sharp.
MeshPart Lathe(std::span<const Vec2> profile, int segments = 16, float creaseDegrees = 60);
/// An outline in the xy plane (any way round, concave allowed) pushed out along z, from -depth / 2 to
/// depth / 2, both faces' edges rounded over `bevel` in `bevelSegments` steps.
MeshPart Extrusion(std::span<const Vec2> outline, float depth, float bevel = 0, int bevelSegments = 2);

/// Stretched by `scale` (positive), then turned, then moved; normals follow.
MeshPart Placed(MeshPart part, Vec3 offset, Quat rotation, Vec3 scale);
/// All of them as one surface.
MeshPart Merged(std::span<const MeshPart> parts);

} // namespace engine::solid
