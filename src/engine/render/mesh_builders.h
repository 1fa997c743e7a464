#pragma once

#include <span>

#include "engine/render/mesh.h"

// Flat shapes that face the viewer, towards -z, for 2D cameras. Outlines may be concave and run either way
// round. A 2D camera lights a mesh without a picture for each pixel from its normals (a lit ball looked up by
// normal), so few triangles are enough: 20 segments by 3 rings make a smooth screw head. Solids for 3D
// scenes, which are lit at their vertices, are in `engine/model/solids.h`; both kits share one convention: a
// turned shape turns about y, and the flat kit's Lathe is that shape turned to face the viewer.
namespace engine {

std::vector<Vec2> CircleOutline(float radius, int segments = 24);
std::vector<Vec2> RoundedRectOutline(Vec2 size, float radius, int segmentsPerCorner = 6);
/// Counter-clockwise, with every edge moved inwards by `distance` (outwards if that is negative).
std::vector<Vec2> InsetOutline(std::span<const Vec2> outline, float distance);

/// At z = 0, with a picture stretched over its bounding box.
MeshPart FlatPolygon(std::span<const Vec2> outline, Color color = kWhite);
/// A band along the inside of the outline, at z = 0.
MeshPart PolygonBorder(std::span<const Vec2> outline, float width, Color color = kWhite);
/// From z = 0 back to `depth`, its front edge rounded over `bevel`.
MeshPart ExtrudedPolygon(std::span<const Vec2> outline, float depth, float bevel = 0);
/// The solid lathe (`solid::Lathe`) turned to face the viewer: a profile of (radius, z) points turned about
/// the z axis, which runs away from the viewer. The profile starts at the front and runs outwards and back;
/// where it turns by more than `creaseDegrees` the edge is sharp. Balls and boxes are the solid kit's.
MeshPart Lathe(std::span<const Vec2> profile, int segments = 20, float creaseDegrees = 60);

/// `v` at unit length, or zero if it has none.
Vec2 UnitOrZero(Vec2 v);
/// The unit normal on the right of the line from one point to another, or zero if they meet.
Vec2 RightOf(Vec2 from, Vec2 to);
/// Joins two rings of `count` vertices of a part, of which the second lies outside or behind the first.
void JoinRings(MeshPart& part, int first, int second, int count);

} // namespace engine
