/*
 * Turns a word and its numbers into a polygon, and scales, turns and writes them back. A table
 * gives each kind its word, one role letter per number and a trace function, so the code outside
 * the trace functions needs no case for a single kind. Parse checks the numbers against the roles,
 * and the other methods then index them unchecked; they need a shape that came from Parse, since a
 * default one has no kind. Outline tidies what the trace function returns, which may repeat points
 * or run clockwise.
 */
#include "puzzle/level/plate_shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "engine/math/polygon.h"

namespace game {

using Points = std::vector<Vec2>;
using Numbers = std::span<const float>;

/// One letter of `roles` for each number: x and y are positions, s a size above zero, r a rounding, a an
/// angle in degrees and n a count. A kind with `leastPoints` goes on with a list of points.
struct PlateShape::Kind {
    std::string_view word;
    std::string_view roles;
    /// How many of the last roles may be left out; they are then zero.
    size_t optional;
    size_t leastPoints;
    Points (*trace)(Numbers);

    // Past the fixed roles the list of points begins, so the letters alternate from there. For a
    // polygon, with roles "r", index 1 is an x and index 2 a y.
    char Role(size_t index) const {
        return index < roles.size() ? roles[index] : "xy"[(index - roles.size()) % 2];
    }
};

namespace {

/// How far a chord may stray from its arc: about half a pixel on a phone.
constexpr float kFlatness = 0.0015f;
constexpr float kLeastEdge = 0.01f;
constexpr float kCurveStep = 0.05f;
constexpr float kLargestNumber = 1000;

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x);
}

// A chord over an angle a strays from its arc by about radius * a * a / 8, which is solved here
// for a. Radius 0.3 and a full turn give 6.28 * sqrt(0.3 / 0.012) = 31.4, so 32 steps. Even radius
// zero gets one step, because AddArc divides by the count.
int ArcSteps(float radius, float sweep) {
    return std::max(1, int(std::ceil(std::abs(sweep) * std::sqrt(radius / (8 * kFlatness)))));
}

// Adds both ends, so it can repeat a point that is already there; Outline drops such repeats. A
// negative sweep runs clockwise.
void AddArc(Points& points, Vec2 center, float radius, float from, float sweep) {
    const int steps = ArcSteps(radius, sweep);
    for (int i = 0; i <= steps; ++i) points.push_back(center + radius * Direction(from + sweep * i / steps));
}

Points PointsOf(Numbers numbers) {
    Points points;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

Points TurnedAndMoved(Points points, float degrees, Vec2 center) {
    for (Vec2& point : points) point = center + Turned(point, degrees);
    return points;
}

/// Replaces every corner by an arc, a smaller one where the edges are too short for `radius`.
Points Rounded(const Points& corners, float radius) {
    Points points;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 in = corners[i] - corners[(i + count - 1) % count];
        const Vec2 out = corners[(i + 1) % count] - corners[i];
        const float turn = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
        // On a nearly straight corner the slope below would be close to zero, and the arc's radius
        // is divided by it.
        if (std::abs(turn) < 0.01f) {
            points.push_back(corners[i]);
            continue;
        }
        const float slope = std::tan(std::abs(turn) / 2);
        // The distance from the corner to each end of the arc. It takes at most half an edge, so
        // neighbouring arcs cannot overlap. A box of 1 by 0.4 with radius 0.3 has slope 1 at its
        // corners; the cut, and with it the arc's radius, becomes 0.2.
        const float cut = std::min({radius * slope, glm::length(in) / 2, glm::length(out) / 2});
        // The centre lies on the inner side of the bend, so this direction, a quarter turn from
        // the edge, leads from the centre back to the start.
        const float fromCenter = AngleOf(in) - std::copysign(kPi / 2, turn);
        const Vec2 start = corners[i] - cut * glm::normalize(in);
        AddArc(points, start - cut / slope * Direction(fromCenter), cut / slope, fromCenter, turn);
    }
    return points;
}

/// Adds the smooth path from `from` up to, but without, `to`; a repeated point makes a corner.
void AddSpline(Points& points, Vec2 before, Vec2 from, Vec2 to, Vec2 after) {
    const float length = glm::distance(from, to);
    // A repeated point adds nothing itself, but gives the pieces beside it a zero heading. They
    // then run along their own chords there, which makes the corner.
    if (length == 0) return;
    const auto heading = [](Vec2 a, Vec2 b) { return a == b ? Vec2{0} : glm::normalize(b - a); };
    const auto handle = [&](Vec2 sum) { return heading(Vec2{0}, sum) * length * 0.36f; };
    const Vec2 along = heading(from, to);
    // Bézier handles along the sum of the headings on both sides of a knot. The next piece starts
    // with the same sum, so the two meet without a kink.
    const Vec2 first = from + handle(heading(before, from) + along);
    const Vec2 second = to - handle(along + heading(to, after));
    const int steps = std::max(4, int(length / kCurveStep));
    for (int i = 0; i < steps; ++i) {
        const float t = float(i) / steps;
        const float u = 1 - t;
        points.push_back(u * u * u * from + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to);
    }
}

Points TraceEllipse(Numbers n) {
    const int steps = std::max(12, ArcSteps(std::max(n[2], n[3]), 2 * kPi));
    Points points;
    for (int i = 0; i < steps; ++i) points.push_back(Vec2{n[2], n[3]} * Direction(2 * kPi * i / steps));
    return TurnedAndMoved(points, n[4], {n[0], n[1]});
}

Points TraceCircle(Numbers n) {
    return TraceEllipse(std::array{n[0], n[1], n[2], n[2], 0.0f});
}

Points TraceBox(Numbers n) {
    const float x = n[2] / 2;
    const float y = n[3] / 2;
    return TurnedAndMoved(Rounded({{x, -y}, {x, y}, {-x, y}, {-x, -y}}, n[4]), n[5], {n[0], n[1]});
}

Points TraceCapsule(Numbers n) {
    const Vec2 from{n[0], n[1]};
    const Vec2 to{n[2], n[3]};
    const float endRadius = n[5] > 0 ? n[5] : n[4];
    const float length = std::max(glm::distance(from, to), kLeastEdge);
    // The angle between the axis and the points where the outer tangents touch. Equal radii give
    // 90 degrees, so two half circles. Radii 0.3 and 0.1 at distance 0.4 give acos(0.5) = 60
    // degrees: the arcs sweep 240 and 120. The straight sides are the gaps between the arcs.
    const float half = std::acos(std::clamp((n[4] - endRadius) / length, -1.0f, 1.0f));
    const float heading = AngleOf(to - from);
    Points points;
    AddArc(points, from, n[4], heading + half, 2 * (kPi - half));
    AddArc(points, to, endRadius, heading - half, 2 * half);
    return points;
}

Points TraceStar(Numbers n) {
    // Outer and inner corners take turns from the top: a count of 5 gives 10 corners, 36 degrees
    // apart.
    const int corners = 2 * std::max(2, int(n[4]));
    Points points;
    for (int i = 0; i < corners; ++i)
        points.push_back(n[2 + i % 2] * Direction(kPi / 2 + 2 * kPi * i / corners));
    return TurnedAndMoved(Rounded(points, n[5]), n[6], {n[0], n[1]});
}

Points TracePolygon(Numbers n) {
    return Rounded(PointsOf(n.subspan(1)), n[0]);
}

// The knots form a ring. Round i draws the piece from knot i + 1 to knot i + 2, and the wrapped
// indices make the last rounds close the curve.
Points TraceCurve(Numbers n) {
    const Points knots = PointsOf(n);
    const auto knot = [&](size_t i) { return knots[i % knots.size()]; };
    Points points;
    for (size_t i = 0; i < knots.size(); ++i)
        AddSpline(points, knot(i), knot(i + 1), knot(i + 2), knot(i + 3));
    return points;
}

Points TraceStroke(Numbers n) {
    const Points knots = PointsOf(n.subspan(1));
    const auto knot = [&](int i) { return knots[std::clamp(i, 0, int(knots.size()) - 1)]; };
    Points path;
    for (int i = 0; i + 1 < int(knots.size()); ++i)
        AddSpline(path, knot(i - 1), knot(i), knot(i + 1), knot(i + 2));
    path.push_back(knots.back());

    // Down the right-hand side and round the end, then the same from the other end.
    Points points;
    for (int side = 0; side < 2; ++side) {
        float right = 0;
        // Starts at 1 because the cap at the other end finishes beside path[0]: half a turn from
        // the right-hand side is the left, which is the right-hand side of the reversed path.
        for (size_t i = 1; i < path.size(); ++i) {
            right = AngleOf(path[std::min(i + 1, path.size() - 1)] - path[i - 1]) - kPi / 2;
            points.push_back(path[i] + n[0] * Direction(right));
        }
        AddArc(points, path.back(), n[0], right, kPi);
        std::reverse(path.begin(), path.end());
    }
    return points;
}

// The letters must match the indices that the trace function reads, and each x needs its y right
// after it, as TurnedAbout takes them in pairs. Shapes keep pointers into this table.
constexpr PlateShape::Kind kKinds[] = {
    {"circle", "xys", 0, 0, TraceCircle}, {"ellipse", "xyssa", 1, 0, TraceEllipse},
    {"box", "xyssra", 2, 0, TraceBox},    {"capsule", "xyxysr", 1, 0, TraceCapsule},
    {"star", "xyssnra", 2, 0, TraceStar}, {"polygon", "r", 0, 3, TracePolygon},
    {"curve", "", 0, 3, TraceCurve},      {"stroke", "s", 0, 2, TraceStroke},
};

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const char *at = text.data(), *end = at + text.size(); at != end;) {
        if (*at == ' ' || *at == ',') {
            ++at;
            continue;
        }
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        // Negated so that NaN, which from_chars can read, fails too: every comparison with it is
        // false.
        if (error != std::errc{} || !(std::abs(number) <= kLargestNumber)) return std::nullopt;
        numbers.push_back(number);
        at = next;
    }
    return numbers;
}

} // namespace

std::optional<PlateShape> PlateShape::Parse(std::string_view text) {
    const std::string_view word = text.substr(0, text.find(' '));
    const Kind* kind =
        std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& k) { return k.word == word; });
    auto numbers = ParseNumbers(text.substr(word.size()));
    if (kind == std::end(kKinds) || !numbers) return std::nullopt;

    // A kind with points needs whole pairs after its fixed numbers: a polygon takes 7, 9, 11 and
    // so on. The others may lack only optional numbers: a box takes 4 to 6.
    const size_t fixed = kind->roles.size();
    const size_t count = numbers->size();
    const bool countFits = kind->leastPoints > 0
                               ? count >= fixed + 2 * kind->leastPoints && (count - fixed) % 2 == 0
                               : count <= fixed && count + kind->optional >= fixed;
    if (!countFits) return std::nullopt;
    // Numbers that were left out become zero, so the trace functions can read every role.
    numbers->resize(std::max(count, fixed));
    for (size_t i = 0; i < fixed; ++i) {
        const char role = kind->roles[i];
        if ((role == 's' && (*numbers)[i] <= 0) || (role == 'r' && (*numbers)[i] < 0)) return std::nullopt;
    }

    PlateShape shape;
    shape.kind = kind;
    shape.numbers = std::move(*numbers);
    return shape;
}

std::string PlateShape::ToString() const {
    size_t count = numbers.size();
    for (size_t spare = kind->optional; spare > 0 && numbers[count - 1] == 0; --spare) --count;
    std::string text{kind->word};
    for (size_t i = 0; i < count; ++i) {
        const char role = kind->Role(i);
        const int hundredths = RoundToInt(numbers[i] * 100);
        // A size below half a hundredth would round to 0, which Parse refuses, so sizes are
        // written as at least 0.01.
        text += fmt::format("{}{}", role == 'y' ? ',' : ' ',
                            (role == 's' ? std::max(hundredths, 1) : hundredths) / 100.0);
    }
    return text;
}

// Only x takes the sign of the scale: -2 without an offset moves (0.3, 0.4) to (-0.6, 0.8).
// Mirroring also flips angles, while counts stay as they are.
PlateShape PlateShape::Placed(float scale, Vec2 offset) const {
    PlateShape placed = *this;
    for (size_t i = 0; i < numbers.size(); ++i) {
        float& number = placed.numbers[i];
        switch (kind->Role(i)) {
            case 'x':
                number = number * scale + offset.x;
                break;
            case 'y':
                number = number * std::abs(scale) + offset.y;
                break;
            case 'a':
                number = scale < 0 ? -number : number;
                break;
            case 'n':
                break;
            default:
                number *= std::abs(scale);
        }
    }
    return placed;
}

// Both coordinates are read from the unturned numbers, so writing x first does not disturb y. A
// circle has no angle, so only its centre moves.
PlateShape PlateShape::TurnedAbout(Vec2 pivot, float degrees) const {
    PlateShape turned = *this;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (kind->Role(i) == 'a') turned.numbers[i] += degrees;
        if (kind->Role(i) != 'x') continue;
        const Vec2 point = pivot + Turned(Vec2{numbers[i], numbers[i + 1]} - pivot, degrees);
        turned.numbers[i] = point.x;
        turned.numbers[i + 1] = point.y;
    }
    return turned;
}

// The first loop compares each point with the last one kept, the second compares the end with the
// start, where the polygon closes. A polygon may list its corners clockwise, hence the reversal.
std::vector<Vec2> PlateShape::Outline() const {
    Points outline;
    for (Vec2 point : kind->trace(numbers)) {
        if (outline.empty() || glm::distance(point, outline.back()) >= kLeastEdge) outline.push_back(point);
    }
    while (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < kLeastEdge)
        outline.pop_back();
    if (!outline.empty() && SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

} // namespace game
