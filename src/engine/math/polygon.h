#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

// Simple polygons: concave or convex, without holes or crossing edges, wound either way.
namespace engine {

/// Positive when the points run counter-clockwise.
float SignedArea(std::span<const Vec2> polygon);

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point);

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// Distance from the point to the outline; negative inside.
float SignedDistance(std::span<const Vec2> polygon, Vec2 point);

Vec2 Centroid(std::span<const Vec2> polygon);

Bounds2 BoundsOf(std::span<const Vec2> polygon);

/// Whether the outline has crossing edges, and so is no simple polygon.
bool CrossesItself(std::span<const Vec2> outline);

bool PolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b);

/// The point turned counter-clockwise about the origin.
Vec2 Turned(Vec2 point, float degrees);

/// Indices into `polygon`, three for each counter-clockwise triangle.
std::vector<int> Triangulate(std::span<const Vec2> polygon);

/// Counter-clockwise convex pieces of at most `maxCorners` corners that together cover the polygon.
std::vector<std::vector<Vec2>> SplitConvex(std::span<const Vec2> polygon, int maxCorners);

} // namespace engine
