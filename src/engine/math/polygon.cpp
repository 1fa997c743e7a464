/*
 * Measures, tests and cuts up polygons given as corners in order, with an implied edge from the
 * last corner to the first. Nearly everything rests on Turn, whose sign tells on which side of a
 * line a point lies. Triangulate cuts off one ear at a time, and SplitConvex merges those
 * triangles into larger convex pieces. Both work on lists of indices into the polygon, so that
 * shared corners are recognised by index and not by position.
 */
#include "engine/math/polygon.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace engine {
namespace {

/// Twice the area of a triangle below which its corners count as lying on one line.
constexpr float kFlat = 1e-9f;

// Twice the signed area of the triangle, positive when a, b, c run counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the corner at `ring[at]` can be cut off without cutting through the rest of the outline.
bool IsEar(std::span<const Vec2> polygon, const std::vector<int>& ring, size_t at) {
    const Vec2 a = polygon[ring[(at + ring.size() - 1) % ring.size()]];
    const Vec2 b = polygon[ring[at]];
    const Vec2 c = polygon[ring[(at + 1) % ring.size()]];
    // In a counter-clockwise ring this turns down corners that point inwards or lie on a straight
    // line.
    if (Turn(a, b, c) <= kFlat) return false;
    return std::none_of(ring.begin(), ring.end(), [&](int index) {
        const Vec2 p = polygon[index];
        // Compares positions, not indices, so another corner at the same spot does not block the
        // ear.
        if (p == a || p == b || p == c) return false;
        // A point on the border of the triangle counts as inside and blocks the ear.
        return Turn(a, b, p) >= -kFlat && Turn(b, c, p) >= -kFlat && Turn(c, a, p) >= -kFlat;
    });
}

/// The ear with the shortest cut, which keeps slivers out of the result.
std::optional<size_t> BestEar(std::span<const Vec2> polygon, const std::vector<int>& ring) {
    std::optional<size_t> best;
    float shortest = std::numeric_limits<float>::max();
    for (size_t at = 0; at < ring.size(); ++at) {
        const float cut = glm::distance(polygon[ring[(at + ring.size() - 1) % ring.size()]],
                                        polygon[ring[(at + 1) % ring.size()]]);
        // The length is compared first because IsEar walks the whole ring.
        if (cut < shortest && IsEar(polygon, ring, at)) {
            best = at;
            shortest = cut;
        }
    }
    return best;
}

// Expects a counter-clockwise ring; straight corners are allowed.
bool IsConvex(std::span<const Vec2> polygon, const std::vector<int>& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        const float turn = Turn(polygon[ring[i]], polygon[ring[(i + 1) % ring.size()]],
                                polygon[ring[(i + 2) % ring.size()]]);
        if (turn < -kFlat) return false;
    }
    return true;
}

/// The outline of both pieces; empty when they share no edge.
std::vector<int> Join(const std::vector<int>& first, const std::vector<int>& second) {
    for (size_t i = 0; i < first.size(); ++i) {
        for (size_t j = 0; j < second.size(); ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears in opposite directions:
            // {0,1,2} and {0,2,3} share 2-0 and 0-2, and join as {0,1,2,3}.
            if (first[i] != second[(j + 1) % second.size()] || first[(i + 1) % first.size()] != second[j]) {
                continue;
            }
            std::vector<int> joined;
            // Starting each loop at 1 takes both ends of the shared edge once, so the result has
            // two corners fewer than the pieces together.
            for (size_t k = 1; k < first.size(); ++k) joined.push_back(first[(i + k) % first.size()]);
            for (size_t k = 1; k < second.size(); ++k) joined.push_back(second[(j + k) % second.size()]);
            return joined;
        }
    }
    return {};
}

/// Whether an edge of one outline crosses an edge of the other; touching at an end is not crossing.
bool EdgesCross(std::span<const Vec2> first, std::span<const Vec2> second) {
    // Keeps rounding from making pieces of one straight line cross.
    constexpr float kApart = -1e-12f;
    Vec2 a = first.back();
    for (Vec2 b : first) {
        Vec2 c = second.back();
        for (Vec2 d : second) {
            // Each product is negative when the two ends of one edge lie on opposite sides of the
            // other's line. Edges that share a corner give 0, which is why CrossesItself can
            // compare an outline with itself.
            if (Turn(a, b, c) * Turn(a, b, d) < kApart && Turn(c, d, a) * Turn(c, d, b) < kApart) return true;
            c = d;
        }
        a = b;
    }
    return false;
}

} // namespace

float SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    // Fans out from corner 0; triangles outside a concave outline count negative and cancel. The
    // result is positive for counter-clockwise polygons, and 0 below three corners.
    for (size_t i = 2; i < polygon.size(); ++i) twice += Turn(polygon[0], polygon[i - 1], polygon[i]);
    return twice / 2;
}

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const Vec2 a = polygon[previous];
        const Vec2 b = polygon[i];
        // Counts the edges crossed by a ray to the right; an odd number means inside. Using > for
        // both ends counts a corner at the ray's height consistently and skips level edges, so the
        // division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // A segment of no length gives 0, so the distance is taken to `from`.
    const float t = lengthSquared > 0 ? Clamp01(glm::dot(point - from, along) / lengthSquared) : 0;
    return glm::distance(point, from + along * t);
}

float SignedDistance(std::span<const Vec2> polygon, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        nearest = std::min(nearest, DistanceToSegment(point, polygon[previous], polygon[i]));
    }
    return PolygonContains(polygon, point) ? -nearest : nearest;
}

Vec2 Centroid(std::span<const Vec2> polygon) {
    Vec2 sum{0};
    Vec2 previous = polygon.back();
    for (const Vec2& corner : polygon) {
        sum += (previous + corner) * (previous.x * corner.y - corner.x * previous.y);
        previous = corner;
    }
    // The signed area cancels the sign of the sum, so either direction works, but the area must
    // not be 0. For the square from (0,0) to (2,2) this is (24,24) / 24 = (1,1).
    return sum / (6 * SignedArea(polygon));
}

Bounds2 BoundsOf(std::span<const Vec2> polygon) {
    Bounds2 bounds{polygon.front(), polygon.front()};
    for (Vec2 corner : polygon) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

bool CrossesItself(std::span<const Vec2> outline) {
    return EdgesCross(outline, outline);
}

bool PolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
    // Boxes that merely touch have an empty intersection, so they do not overlap.
    if (BoundsOf(a).Intersection(BoundsOf(b)).IsEmpty()) return false;
    // When no edges cross, one polygon may still lie wholly inside the other; one corner of each
    // is enough to tell.
    return EdgesCross(a, b) || PolygonContains(a, b.front()) || PolygonContains(b, a.front());
}

Vec2 Turned(Vec2 point, float degrees) {
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

std::vector<int> Triangulate(std::span<const Vec2> polygon) {
    std::vector<int> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    // IsEar needs a counter-clockwise ring, so the triangles come out that way whatever the
    // direction of the input.
    if (SignedArea(polygon) < 0) std::reverse(ring.begin(), ring.end());

    std::vector<int> triangles;
    while (ring.size() >= 3) {
        const std::optional<size_t> ear = BestEar(polygon, ring);
        if (!ear) break; // What is left has no area.
        // Adding the size keeps the index from going below zero: ear 0 in a ring of 5 gives
        // corners 4, 0 and 1.
        for (size_t corner : {*ear + ring.size() - 1, *ear, *ear + 1}) {
            triangles.push_back(ring[corner % ring.size()]);
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(*ear));
    }
    return triangles;
}

std::vector<std::vector<Vec2>> SplitConvex(std::span<const Vec2> polygon, int maxCorners) {
    const std::vector<int> triangles = Triangulate(polygon);
    std::vector<std::vector<int>> pieces;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        pieces.push_back({triangles[i], triangles[i + 1], triangles[i + 2]});
    }

    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            std::vector<int> joined = Join(pieces[i], pieces[j]);
            // Two triangles join into 4 corners, so a `maxCorners` below 4 leaves the triangles as
            // they are.
            if (joined.empty() || std::ssize(joined) > maxCorners || !IsConvex(polygon, joined)) continue;
            pieces[i] = std::move(joined);
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
            // The loop's increment continues at i + 1, so pieces that did not fit before are tried
            // again.
            j = i; // The grown piece has new neighbours.
        }
    }

    std::vector<std::vector<Vec2>> result;
    for (const std::vector<int>& piece : pieces) {
        std::vector<Vec2>& corners = result.emplace_back();
        for (int index : piece) corners.push_back(polygon[index]);
    }
    return result;
}

} // namespace engine
