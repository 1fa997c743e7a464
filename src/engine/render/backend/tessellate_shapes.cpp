/*
 * Turns rounded rectangles and lines into triangles in screen pixels, appended to the shared
 * `geometry` under the present `state`. A rectangle takes the cheapest way that will do: a mere
 * background colour, a few cells of the cone texture, or rings of vertices round its outline. A
 * line becomes a strip of sections that cross it, with round caps or a closed loop. Vertices are
 * joined by index arithmetic, so the order in which they are pushed matters.
 */
#include <algorithm>
#include <array>

#include "engine/render/backend/tessellator.h"

namespace engine {
namespace {

constexpr int kMostArcSteps = 24;
/// A shape that takes more of the screen than this earns a draw call of its own, without a texture.
constexpr float kLargeShare = 0.2f;
/// In pixels. Beyond it the 256 levels of the cone would show as steps.
constexpr float kLargestSlicedCorner = 56;

/// Points along a quarter of the unit circle, close enough together for that radius in pixels.
const std::vector<Vec2>& QuarterArc(float radius) {
    // Built once, on the first call. Entry 0 is the single point (1, 1), which is not on the
    // circle: it stands for a sharp corner. Entry n has n + 1 points, from (1, 0) to (0, 1).
    static const auto kArcs = [] {
        std::array<std::vector<Vec2>, kMostArcSteps + 1> arcs;
        arcs[0] = {Vec2(1)};
        for (int steps = 1; steps <= kMostArcSteps; ++steps) {
            for (int i = 0; i <= steps; ++i) {
                arcs[steps].emplace_back(std::cos(kPi / 2 * i / steps), std::sin(kPi / 2 * i / steps));
            }
        }
        return arcs;
    }();
    if (!(radius > 1)) return kArcs[0];
    // A radius of 25 gives ceil(1.2 * 5) = 6 steps. Chords stray from the arc by about 0.2 pixels
    // at most, until the radius passes 400 and the cap of 24 holds.
    return kArcs[static_cast<int>(std::min<float>(std::ceil(1.2f * std::sqrt(radius)), kMostArcSteps))];
}

/// Fills a ring of four corners with an octagon and small fans, as long thin triangles are slow to draw.
void FillRing(Geometry& geometry, uint32_t first, uint32_t perCorner) {
    const auto start = [&](uint32_t corner) { return first + corner % 4 * perCorner; };
    geometry.AddQuad(start(0), start(1), start(2), start(3));
    // With one vertex to a corner the quad is the whole shape, and the triangles below would have
    // no area.
    if (perCorner == 1) return;
    for (uint32_t corner = 0; corner < 4; ++corner) {
        const uint32_t end = start(corner) + perCorner - 1;
        for (uint32_t i = start(corner) + 1; i < end; ++i) geometry.AddTriangle(start(corner), i, i + 1);
        geometry.AddTriangle(start(corner), end, start(corner + 1));
    }
}

Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

} // namespace

void Tessellator::Add(const DrawList::RoundedRectShape& shape) {
    AddFilled(shape.paint.fill, shape.rect, state->toScreen, [&] { AddRoundedRect(shape); });
}

void Tessellator::AddRoundedRect(const DrawList::RoundedRectShape& shape) {
    const RoundedRectPaint& paint = shape.paint;
    const Vec2 size = shape.rect.Size();
    const float radius = std::clamp(paint.radius, 0.0f, std::min(size.x, size.y) / 2);
    // Only a plain shape may count as a backdrop: round corners, a fade, a hole or a fill clipped
    // afterwards would let what lies behind show through.
    const bool plain = radius == 0 && paint.softness <= 0 && paint.stroke <= 0 && paint.fill.amount >= 1;
    const bool backdrop = plain && CoversScreen(shape.rect);
    const bool opaque = backdrop && std::min(paint.tint.top.a, paint.tint.bottom.a) * state->alpha >= 1;
    const Vec2 pixels = size * Scale();
    const bool large = pixels.x * pixels.y > kLargeShare * screen.x * screen.y && paint.stroke <= 0;
    if (!large && AddSlicedRect(shape, radius)) return;

    if (opaque) geometry.HideAllSoFar();
    if (opaque && paint.tint.top == paint.tint.bottom) {
        geometry.background = VertexColor(paint.tint.top);
        return;
    }
    geometry.Use(large ? 0 : textures.White().texture, !opaque);
    AddRingedRect(shape, radius, backdrop);
}

bool Tessellator::AddSlicedRect(const DrawList::RoundedRectShape& shape, float radius) {
    const Vec2 scale = Scale();
    const float pixelsPerUnit = std::min(scale.x, scale.y);
    const Vec2 half = shape.rect.Size() / 2.0f;
    const float fade = std::max(shape.paint.softness, 1 / pixelsPerUnit);
    // From the outer rim of the fade to the centre of the corner's arc. At 2 pixels to the unit,
    // with radius 10 and no softness, `fade` is 0.5 and `corner` 10.25, or 20.5 pixels.
    const float corner = std::max(radius, fade / 2) + fade / 2;
    const bool stretched = std::max(scale.x, scale.y) > 1.3f * pixelsPerUnit;
    // The last test keeps `inner` from going negative, as `radius` is already at most half the
    // shorter side. Nothing has been added yet, so the caller can still turn to rings.
    if (shape.paint.stroke > 0 || stretched || corner * pixelsPerUnit > kLargestSlicedCorner ||
        fade / 2 > std::min(half.x, half.y)) {
        return false;
    }

    const Vec2 outer = half + fade / 2;
    const Vec2 inner = outer - corner;
    // Each corner cell takes a quarter of the cone, and the cells between stretch its middle line.
    const float across[] = {0, 0.5f, 0.5f, 1};
    const Vec2 cuts[] = {-outer, -inner, inner, outer};
    // A pill or a disc has no straight part one way, and so needs no cuts that way.
    const glm::ivec2 step = glm::mix(glm::ivec2(1), glm::ivec2(3), glm::lessThan(inner * scale, Vec2(0.05f)));
    // Four cuts or, with a step of 3, just the outer two: a disc is one quad over the whole cone.
    const uint32_t columns = 3 / step.x + 1;
    const Vec4 top = VertexColor(shape.paint.tint.top);
    const Vec4 bottom = VertexColor(shape.paint.tint.bottom);
    const TextureRegion& cone = textures.Cone();
    geometry.Use(cone.texture);
    for (int row = 0; row < 4; row += step.y) {
        const Vec4 color = Lerp(bottom, top, Clamp01(0.5f + 0.5f * cuts[row].y / half.y));
        for (int column = 0; column < 4; column += step.x) {
            const uint32_t index = geometry.NextVertex();
            const Vec2 point = shape.rect.Center() + Vec2(cuts[column].x, cuts[row].y);
            geometry.vertices.push_back(
                {state->toScreen(point), cone.At({across[column], across[row]}), color, {corner / fade, 0}});
            if (row > 0 && column > 0)
                geometry.AddQuad(index, index - 1, index - 1 - columns, index - columns);
        }
    }
    return true;
}

void Tessellator::AddRingedRect(const DrawList::RoundedRectShape& shape, float radius, bool backdrop) {
    const RoundedRectPaint& paint = shape.paint;
    const Vec2 scale = Scale();
    const Vec2 half = shape.rect.Size() / 2.0f;
    const Vec4 top = VertexColor(paint.tint.top);
    const Vec4 bottom = VertexColor(paint.tint.bottom);
    const Vec2 uv = textures.White().At(Vec2(0.5f));
    const Vec2 fade = glm::max(Vec2(paint.softness), 1.0f / scale);
    // All rings share this arc, so that vertex i of one ring lies beside vertex i of the next,
    // even where a corner has shrunk to a point.
    const std::vector<Vec2>& arc = QuarterArc((radius + paint.softness / 2) * std::max(scale.x, scale.y));
    const auto ringSize = static_cast<uint32_t>(4 * arc.size());
    const uint32_t first = geometry.NextVertex();

    // Each ring is the outline moved outwards by `offset`, and is joined to the ring before it.
    const auto addRing = [&](Vec2 offset, float opacity) {
        const uint32_t ring = geometry.NextVertex();
        const Vec2 ringHalf = glm::max(half + offset, 0.0f);
        const Vec2 ringRadius = glm::clamp(radius + offset, Vec2(0), ringHalf);
        for (const Vec2 quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            for (const Vec2 step : arc) {
                // Swapping the axes in every other quadrant makes the ring run one way round: the
                // second corner goes from (0, 1), where the first ended, to (-1, 0).
                const Vec2 outwards = quadrant.x == quadrant.y ? step : Vec2(step.y, step.x);
                const Vec2 point = (ringHalf + ringRadius * (outwards - 1.0f)) * quadrant;
                const Vec4 color = Lerp(bottom, top, Clamp01(0.5f + 0.5f * point.y / half.y));
                geometry.vertices.push_back(
                    {state->toScreen(shape.rect.Center() + point), uv, color * opacity});
            }
        }
        for (uint32_t i = 0; ring != first && i < ringSize; ++i) {
            const uint32_t next = (i + 1) % ringSize;
            geometry.AddQuad(ring + i, ring + next, ring + next - ringSize, ring + i - ringSize);
        }
    };

    if (backdrop) {
        addRing(Vec2(0), 1);
        return FillRing(geometry, first, ringSize / 4);
    }
    // With a stroke of 3 and a fade of 1 the rings lie at -3.5, -2.5, -0.5 and 0.5. A stroke
    // narrower than the fade would put the second outside the third, hence the `min`.
    if (paint.stroke > 0) {
        addRing(-paint.stroke - fade / 2.0f, 0);
        addRing(glm::min(fade / 2.0f - paint.stroke, -fade / 2.0f), 1);
    }
    addRing(-fade / 2.0f, 1);
    // Without a stroke the ring just added is the first one, which is the one to fill.
    if (paint.stroke <= 0) FillRing(geometry, first, ringSize / 4);
    // A wide fade eases out, or its rim would show.
    if (paint.softness * scale.x > 6) addRing(fade * 0.2f, 0.18f);
    addRing(fade / 2.0f, 0);
}

void Tessellator::Add(const DrawList::LineShape& shape) {
    const float scale = shape.paint.width * (Scale().x + Scale().y) / 2;
    std::vector<Vec2> points;
    std::vector<float> widths;
    // Points within 0.01 pixels of the last one are dropped, as no direction can be taken between
    // equal points. `widths` stays in step with `points`; `shape.widths`, unless empty, needs a
    // value for each point.
    for (size_t i = 0; i < shape.points.size(); ++i) {
        const Vec2 point = state->toScreen(shape.points[i]);
        if (!points.empty() && glm::distance(point, points.back()) <= 0.01f) continue;
        points.push_back(point);
        widths.push_back(scale * (shape.widths.empty() ? 1 : shape.widths[i]));
    }
    const bool closed = shape.paint.closed && points.size() > 2;
    if (closed && glm::distance(points.front(), points.back()) <= 0.01f) {
        points.pop_back();
        widths.pop_back();
    }
    if (points.size() < 2) return;

    const Vec4 color = VertexColor(shape.paint.color);
    const Vec2 uv = textures.White().At(Vec2(0.5f));
    geometry.Use(textures.White().texture);

    // Each section crosses the line, fringe to fringe, and is joined to the one before it. A line thinner
    // than a pixel is drawn a pixel wide and fainter.
    const uint32_t first = geometry.NextVertex();
    const auto addSection = [&](Vec2 center, Vec2 left, Vec2 right, float width) {
        // Width 5 is solid up to 2 from the centre and gone at 3, so half strength falls at 2.5,
        // the true edge. Width 0.5 has no solid part and peaks at half strength.
        const float inner = std::max(width - 1, 0.0f) / 2;
        const Vec4 shade = color * std::min(width, 1.0f);
        const uint32_t section = geometry.NextVertex();
        geometry.vertices.push_back({center + left * (inner + 1), uv, Vec4(0)});
        geometry.vertices.push_back({center + left * inner, uv, shade});
        geometry.vertices.push_back({center + right * inner, uv, shade});
        geometry.vertices.push_back({center + right * (inner + 1), uv, Vec4(0)});
        for (uint32_t i = section; section != first && i < section + 3; ++i) {
            geometry.AddQuad(i, i + 1, i - 3, i - 4);
        }
    };
    const size_t count = points.size();
    const auto heading = [&](size_t i) {
        return glm::normalize(points[(i + 1) % count] - points[i % count]);
    };
    // Needs an i of at least 1, as `i - 1` is unsigned. The mitre keeps the line's width through a
    // bend: its length is 1 when straight and 1.41 at a right angle.
    const auto addJoint = [&](size_t i) {
        const Vec2 before = heading(i - 1);
        const Vec2 after = heading(i);
        // At most 2.6 long, which is what the draw list counts on for where a line can leave a mark.
        const Vec2 mitre = Perpendicular(before + after) / std::max(1 + glm::dot(before, after), 0.3f);
        addSection(points[i % count], mitre, -mitre, widths[i % count]);
    };

    if (closed) {
        // One section more than there are points: 4 points give joints at 1, 2, 3, 0 and 1 again,
        // which closes the loop.
        for (size_t i = 1; i <= count + 1; ++i) addJoint(i);
        return;
    }
    const Vec2 start = heading(0);
    // Sweeps from the tip, where left and right both point backwards, to the full width. The added
    // 1.5 keeps the radius above 1, so that the arc is never the single corner point.
    for (const Vec2 step : QuarterArc(widths.front() / 2 + 1.5f)) {
        const Vec2 across = Perpendicular(start) * step.y;
        addSection(points.front(), across - start * step.x, -across - start * step.x, widths.front());
    }
    for (size_t i = 1; i + 1 < count; ++i) addJoint(i);
    const Vec2 end = heading(count - 2);
    // The axes swap roles here, from the full width to the tip, so that sections keep following
    // the line.
    for (const Vec2 step : QuarterArc(widths.back() / 2 + 1.5f)) {
        const Vec2 across = Perpendicular(end) * step.x;
        addSection(points.back(), end * step.y + across, end * step.y - across, widths.back());
    }
}

} // namespace engine
