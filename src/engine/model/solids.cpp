/*
 * Builds closed 3D solids as triangle lists with a normal for each vertex. Round shapes collect a
 * half outline in Profile and hand it to Lathe, which leaves the turning to the engine's flat
 * lathe and stands the result upright; boxes, cones and extrusions write their vertices and
 * indices directly. Vertices are shared where the light should blend and repeated where an edge
 * should look sharp. No function keeps state between calls, so the meshes can be built in any
 * order and then combined with Placed and Merged.
 */
#include "engine/model/solids.h"

#include <algorithm>
#include <array>

#include "engine/math/polygon.h"
#include "engine/render/mesh_builders.h"

namespace engine::solid {
namespace {

/// Outside the outline's corners that turn by more than this, the sides of an extrusion meet sharply.
constexpr float kExtrusionCreaseDegrees = 50;

/// A lathe's profile, leaving out a point that repeats the last.
class Profile {
public:
    // Repeats arise where two pieces of a profile meet, as when an arc starts on the point before
    // it. Kept, they would leave a step of no length, which has no direction to take a normal
    // from.
    void Add(Vec2 point) {
        if (std::abs(point.x) < 1e-6f) point.x = 0; // on the axis, where the lathe closes the shape
        if (points.empty() || glm::distance(points.back(), point) > 1e-6f) points.push_back(point);
    }
    /// A quarter circle about `centre` from `fromDegrees` on, in `steps`, its first point included.
    void Arc(Vec2 centre, float radius, float fromDegrees, int steps) {
        // Both ends are included, so 2 steps give three points, at 0, 45 and 90 degrees past the
        // start. `steps` must be at least 1, as it is a divisor.
        for (int i = 0; i <= steps; ++i) {
            const float angle = Radians(fromDegrees + 90.0f * i / steps);
            Add(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    MeshPart Turned(int segments, float creaseDegrees) const {
        return Lathe(points, segments, creaseDegrees);
    }

private:
    std::vector<Vec2> points;
};

/// Where grid lines cross one axis of a bevelled box: flat between the bevels, and spaced on each bevel
/// so that the directions from its edge's centre line are evenly apart, half of the bevel on each face.
std::vector<float> GridLines(float halfSize, float bevel, int halfSteps) {
    if (bevel <= 0) return {-halfSize, halfSize};
    std::vector<float> band;
    for (int i = 1; i <= halfSteps; ++i) {
        // Equal angles are not equal distances: with two steps the lines lie at 0.414 and 1 times
        // the bevel. The last is set to exactly 1 so that neighbouring faces end on the same edge.
        band.push_back(i == halfSteps ? 1.0f : std::tan(Radians(45.0f * i / halfSteps)));
    }
    const float flat = halfSize - bevel;
    std::vector<float> lines;
    // Lines go from the low end up: a half size of 1, a bevel of 0.2 and one step give -1, -0.8,
    // 0.8 and 1.
    for (auto step = band.rbegin(); step != band.rend(); ++step) lines.push_back(-flat - bevel * *step);
    lines.push_back(-flat);
    // When the bevels use up the whole side, both inner lines would fall on 0, so one is enough.
    if (flat > 0) lines.push_back(flat);
    for (const float step : band) lines.push_back(flat + bevel * step);
    return lines;
}

} // namespace

MeshPart Box(Vec3 size) {
    return BevelledBox(size, 0, 0);
}

// Lays a grid over each of the six faces and pulls the points near its border onto the rounding. A
// face covers the rounding only up to its middle, where the neighbour takes over with the same
// positions and normals, so the light shows no seam.
MeshPart BevelledBox(Vec3 size, float bevel, int segments) {
    const Vec3 half = size / 2.0f;
    const Vec3 flat = half - bevel;
    std::array<std::vector<float>, 3> lines;
    // Each face takes half of the steps: 4 segments give it 2, an odd count is rounded down, and
    // it gets at least 1.
    for (int axis = 0; axis < 3; ++axis)
        lines[axis] = GridLines(half[axis], bevel, std::max(segments / 2, 1));

    MeshPart part;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // Across (u, v) the grid runs counter-clockwise seen from outside: u x v points inwards.
            const int uAxis = (axis + 2) % 3;
            const int vAxis = (axis + 1) % 3;
            Vec3 normal(0);
            normal[axis] = side;
            const std::vector<float>& us = lines[uAxis];
            const std::vector<float>& vs = lines[vAxis];
            const int first = static_cast<int>(part.vertices.size());
            for (size_t j = 0; j < vs.size(); ++j) {
                for (size_t i = 0; i < us.size(); ++i) {
                    Vec3 point(0);
                    point[axis] = side * half[axis];
                    // Mirroring u along with the normal keeps the triangles of the negative side
                    // facing outwards.
                    point[uAxis] = side * us[i];
                    point[vAxis] = vs[j];
                    MeshVertex vertex{.position = point, .normal = normal};
                    if (bevel > 0) {
                        // The nearest point of an inner box, `bevel` in from each face, is the
                        // centre of the rounding. On the flat part it lies straight behind the
                        // point, which therefore stays put. With a bevel of 0.2, a point on the
                        // box's edge is (0.2, 0.2) away, so its normal is (0.707, 0.707) and it
                        // moves in to 0.2 from the centre.
                        const Vec3 core = glm::clamp(point, -flat, flat);
                        vertex.normal = glm::normalize(point - core);
                        vertex.position = core + bevel * vertex.normal;
                    }
                    vertex.uv = {static_cast<float>(i) / (us.size() - 1),
                                 1 - static_cast<float>(j) / (vs.size() - 1)};
                    part.vertices.push_back(vertex);
                }
            }
            const int across = static_cast<int>(us.size());
            for (int j = 0; j + 1 < std::ssize(vs); ++j) {
                for (int i = 0; i + 1 < across; ++i) {
                    const int corner = first + j * across + i;
                    part.indices.insert(part.indices.end(), {corner, corner + 1, corner + across + 1});
                    part.indices.insert(part.indices.end(), {corner, corner + across + 1, corner + across});
                }
            }
        }
    }
    return part;
}

MeshPart Cylinder(float radius, float height, int segments, float bevel, int bevelSegments) {
    Profile profile;
    profile.Add({0, -height / 2});
    if (bevel > 0) {
        // The straight side is the gap between the end of this arc and the start of the next. With
        // a bevel of half the height the two coincide, and Add drops one.
        profile.Arc({radius - bevel, -height / 2 + bevel}, bevel, -90, bevelSegments);
        profile.Arc({radius - bevel, height / 2 - bevel}, bevel, 0, bevelSegments);
    } else {
        profile.Add({radius, -height / 2});
        profile.Add({radius, height / 2});
    }
    profile.Add({0, height / 2});
    // 60 degrees suits both cases: a plain rim turns by 90 and stays sharp, while even a one-step
    // bevel turns by 45 at a time and is smoothed.
    return profile.Turned(segments, 60);
}

MeshPart Cone(float radius, float height, int segments, float topRadius) {
    // Not a lathe: that would give the tip one normal along the axis, which lights it as if it were flat.
    MeshPart part;
    // The upward part of the side's normal for one unit outwards: radius 1 to a tip over height 2
    // gives 0.5, and (1, 0.5) is square to the side's (-1, 2). `height` must not be 0.
    const float slope = (radius - topRadius) / height;
    const auto around = [&](float step) {
        const float angle = 2 * kPi * step / segments;
        return Vec3(std::cos(angle), 0, std::sin(angle));
    };
    const auto add = [&](Vec3 position, Vec3 normal) {
        part.vertices.push_back({.position = position, .normal = normal});
        return static_cast<int>(part.vertices.size()) - 1;
    };
    const auto cap = [&](float y, float capRadius) {
        // A cap has a rim of its own because its normals point along y, unlike the side's. The
        // sign of `y` picks both the normal and the winding.
        const int centre = add({0, y, 0}, {0, y < 0 ? -1 : 1, 0});
        for (int i = 0; i < segments; ++i) add(around(i) * capRadius + Vec3(0, y, 0), {0, y < 0 ? -1 : 1, 0});
        for (int i = 0; i < segments; ++i) {
            const int here = centre + 1 + i;
            const int next = centre + 1 + (i + 1) % segments;
            part.indices.insert(part.indices.end(), y < 0 ? std::initializer_list<int>{centre, next, here}
                                                          : std::initializer_list<int>{centre, here, next});
        }
    };
    cap(-height / 2, radius);
    if (topRadius > 0) cap(height / 2, topRadius);
    const int side = static_cast<int>(part.vertices.size());
    for (int i = 0; i < segments; ++i) {
        const Vec3 out = around(i);
        add(out * radius + Vec3(0, -height / 2, 0), glm::normalize(out + Vec3(0, slope, 0)));
        // The tip has a vertex for each side, facing the middle of it.
        const Vec3 top = topRadius > 0 ? out : around(i + 0.5f);
        add(out * topRadius + Vec3(0, height / 2, 0), glm::normalize(top + Vec3(0, slope, 0)));
    }
    for (int i = 0; i < segments; ++i) {
        const int bottom = side + 2 * i;
        const int nextBottom = side + 2 * ((i + 1) % segments);
        part.indices.insert(part.indices.end(), {bottom, nextBottom, bottom + 1});
        // At a tip the upper edge has no length, so the second triangle would have no area.
        if (topRadius > 0) part.indices.insert(part.indices.end(), {bottom + 1, nextBottom, nextBottom + 1});
    }
    return part;
}

MeshPart Capsule(float radius, float height, int segments) {
    // A quarter of the round for each arc makes steps up and around match: 12 segments give 3
    // steps of 30 degrees.
    const int steps = std::max(segments / 4, 2);
    Profile profile;
    profile.Add({0, -height / 2});
    profile.Arc({0, -height / 2 + radius}, radius, -90, steps);
    profile.Arc({0, height / 2 - radius}, radius, 0, steps);
    return profile.Turned(segments, 80);
}

MeshPart Sphere(float radius, int segments) {
    // From pole to pole is half a round, so 12 segments give 6 bands of 30 degrees. The crease of
    // 180 below leaves no edge sharp.
    const int rings = std::max(segments / 2, 2);
    Profile profile;
    profile.Add({0, -radius});
    for (int i = 1; i < rings; ++i) {
        const float angle = Radians(180.0f * i / rings - 90);
        profile.Add(radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    profile.Add({0, radius});
    return profile.Turned(segments, 180);
}

// The namespace on the inner call matters: without it this function would call itself. A turn,
// unlike a swap of axes, keeps the triangles' winding.
MeshPart Lathe(std::span<const Vec2> profile, int segments, float creaseDegrees) {
    // The flat lathe turns about z and runs from the front (-z) back; here z becomes y.
    return engine::Lathe(profile, segments, creaseDegrees)
        .Rotated(glm::angleAxis(Radians(-90), Vec3(1, 0, 0)));
}

MeshPart Extrusion(std::span<const Vec2> outline, float depth, float bevel, int bevelSegments) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    // From here on the right of each edge is the outside, whichever way round the caller drew the
    // outline.
    if (SignedArea(points) < 0) std::ranges::reverse(points);
    const int count = static_cast<int>(points.size());
    std::vector<Vec2> mitres = InsetOutline(points, -1);
    // What is left is each corner's outward shift for a width of 1. Taking it away times a width
    // moves the corner inwards: a square's corner (1, 1) has the shift (1, 1), so 0.1 leads to
    // (0.9, 0.9).
    for (int i = 0; i < count; ++i) mitres[i] -= points[i];

    // A sharp corner comes twice, each time with the normal of its own side.
    struct Corner {
        int point;
        Vec2 normal;
    };
    std::vector<Corner> corners;
    for (int i = 0; i < count; ++i) {
        const Vec2 before = RightOf(points[(i + count - 1) % count], points[i]);
        const Vec2 after = RightOf(points[i], points[(i + 1) % count]);
        // A square's corner has a dot product of 0, below cos 50 = 0.643, and is doubled; an
        // octagon's has 0.707 and shares one blended normal.
        if (glm::dot(before, after) < std::cos(Radians(kExtrusionCreaseDegrees))) {
            corners.push_back({i, before});
            corners.push_back({i, after});
        } else {
            corners.push_back({i, UnitOrZero(before + after)});
        }
    }

    MeshPart part;
    const auto addFace = [&](float z) {
        const int first = static_cast<int>(part.vertices.size());
        for (int i = 0; i < count; ++i) {
            part.vertices.push_back({{points[i] - mitres[i] * bevel, z}, {0, 0, z < 0 ? -1 : 1}});
        }
        return first;
    };
    // `degrees` runs from 0 on a face to 90 on the sides.
    const auto addRing = [&](float degrees, float towardsFace) {
        // With depth 1 and bevel 0.1, 0 degrees gives z 0.5 and an inset of 0.1, 45 gives 0.471
        // and 0.029, and 90 gives 0.4 on the outline itself.
        const float side = std::sin(Radians(degrees));
        const float face = std::cos(Radians(degrees));
        const float z = towardsFace * (depth / 2 - bevel * (1 - face));
        const int first = static_cast<int>(part.vertices.size());
        for (const Corner& corner : corners) {
            const Vec2 point = points[corner.point] - mitres[corner.point] * (bevel * (1 - side));
            part.vertices.push_back(
                {{point, z}, glm::normalize(Vec3(corner.normal * side, towardsFace * face))});
        }
        return first;
    };

    const int steps = bevel > 0 ? bevelSegments : 0;
    std::vector<int> rings;
    // Rings run from the front face out to the sides and on to the back, so each joins the one
    // before it. Without a bevel there are just two, both at 90 degrees.
    for (int i = 0; i <= steps; ++i) rings.push_back(addRing(steps ? 90.0f * i / steps : 90, -1));
    for (int i = steps; i >= 0; --i) rings.push_back(addRing(steps ? 90.0f * i / steps : 90, 1));
    for (size_t i = 1; i < rings.size(); ++i) JoinRings(part, rings[i - 1], rings[i], std::ssize(corners));

    // The triangles are found once on the full outline; they hold only indices, so they serve both
    // inset faces.
    const std::vector<int> face = Triangulate(points);
    const int front = addFace(-depth / 2);
    for (const int index : face) part.indices.push_back(front + index);
    const int back = addFace(depth / 2);
    // Reading the list backwards flips each triangle, as the back is seen from the other side: 0 1
    // 2, 0 2 3 becomes 3 2 0, 2 1 0.
    for (auto index = face.rbegin(); index != face.rend(); ++index) part.indices.push_back(back + *index);
    return part;
}

MeshPart Placed(MeshPart part, Vec3 offset, Quat rotation, Vec3 scale) {
    for (MeshVertex& vertex : part.vertices) {
        vertex.position = rotation * (vertex.position * scale) + offset;
        // Normals are divided by the scale to stay square to the stretched surface: doubling x
        // turns the direction (1, 1, 0) into (0.5, 1, 0). A factor of 0 would break the division.
        vertex.normal = glm::normalize(rotation * (vertex.normal / scale));
    }
    return part;
}

MeshPart Merged(std::span<const MeshPart> parts) {
    MeshPart merged;
    for (const MeshPart& part : parts) {
        const int first = static_cast<int>(merged.vertices.size());
        merged.vertices.insert(merged.vertices.end(), part.vertices.begin(), part.vertices.end());
        // Indices count from the start of their own part, so they are shifted by the vertices
        // already there: after a box of 24, index 0 becomes 24.
        for (const int index : part.indices) merged.indices.push_back(first + index);
    }
    return merged;
}

} // namespace engine::solid
