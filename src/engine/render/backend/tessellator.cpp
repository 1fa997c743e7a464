/*
 * Walks a draw list and sends each command to the `Add` for its shape, then clips what that added
 * to the command's own clip rectangle. `state` points into the list while this runs, and the
 * colour, scale and coverage helpers read it, so it must be set before any shape is added.
 */
#include "engine/render/backend/tessellator.h"

namespace engine {
namespace {

/// The half plane on the screen that matches one in a shape's coordinates.
HalfPlane OnScreen(const Affine2& m, Vec2 point, Vec2 normal) {
    // Normals go through the cofactors of the matrix, which keeps them square to the edge under
    // skew. A mirroring transform would turn them round, hence the sign. Their length is not kept
    // at 1.
    const float handedness = m.x.x * m.y.y - m.x.y * m.y.x < 0 ? -1 : 1;
    return {m(point), (Vec2(m.y.y, -m.y.x) * normal.x + Vec2(-m.x.y, m.x.x) * normal.y) * handedness};
}

} // namespace

const Geometry& Tessellator::Build(const DrawList& list, Vec2 screenSize) {
    screen = screenSize;
    geometry.Clear();
    for (const DrawList::Command& command : list.Commands()) {
        state = &command.state;
        const Geometry::Mark start = geometry.Here();
        std::visit([this](const auto& shape) { Add(shape); }, command.shape);

        const Bounds2& clip = state->clip;
        // A normal points to the side that is kept. Edges at or beyond the screen's are skipped.
        if (clip.min.x > 0) geometry.Clip(start, {clip.min, {1, 0}});
        if (clip.min.y > 0) geometry.Clip(start, {clip.min, {0, 1}});
        if (clip.max.x < screen.x) geometry.Clip(start, {clip.max, {-1, 0}});
        if (clip.max.y < screen.y) geometry.Clip(start, {clip.max, {0, -1}});
    }
    return geometry;
}

std::vector<std::vector<HalfPlane>> Tessellator::FillPieces(const Fill& fill, const Bounds2& rect,
                                                            const Affine2& toScreen) {
    const Vec2 filled = rect.Size() * fill.amount;
    switch (fill.from) {
        case FillFrom::Left:
            return {{OnScreen(toScreen, rect.min + filled, {-1, 0})}};
        case FillFrom::Right:
            return {{OnScreen(toScreen, rect.max - filled, {1, 0})}};
        case FillFrom::Bottom:
            return {{OnScreen(toScreen, rect.min + filled, {0, -1})}};
        case FillFrom::Top:
            return {{OnScreen(toScreen, rect.max - filled, {0, 1})}};
        case FillFrom::Clockwise:
        case FillFrom::CounterClockwise:
            break;
    }
    const float side = fill.from == FillFrom::Clockwise ? 1 : -1;
    const float angle = 2 * kPi * fill.amount;
    const HalfPlane firstHalf = OnScreen(toScreen, rect.Center(), {side, 0});
    const HalfPlane secondHalf = OnScreen(toScreen, rect.Center(), {-side, 0});
    // The hand starts at the top. Clockwise at 0.25 this normal is (0, 1), which together with
    // `firstHalf` leaves the upper right quarter.
    const HalfPlane behindHand =
        OnScreen(toScreen, rect.Center(), {-side * std::cos(angle), std::sin(angle)});
    // Past half a turn the wedge is no longer convex, so it is split in two. The pieces do not
    // overlap, and a translucent shape is not blended twice.
    if (fill.amount <= 0.5f) return {{firstHalf, behindHand}};
    return {{firstHalf}, {secondHalf, behindHand}};
}

Vec4 Tessellator::VertexColor(Color color, bool additive) const {
    if (state->greyscale) color.r = color.g = color.b = Luma(color.r, color.g, color.b);
    return Premultiplied(color.WithAlpha(color.a * state->alpha), additive);
}

Vec2 Tessellator::Scale() const {
    return {glm::length(state->toScreen.x), glm::length(state->toScreen.y)};
}

bool Tessellator::CoversScreen(const Bounds2& rect) const {
    constexpr float kSlack = 0.25f; // pixels
    const Affine2& toScreen = state->toScreen;
    // A turned rectangle is refused, even by a quarter turn; a mirrored one passes, as the corners
    // are sorted below.
    if (toScreen.x.y != 0 || toScreen.y.x != 0) return false;
    const Vec2 a = toScreen(rect.min);
    const Vec2 b = toScreen(rect.max);
    const Bounds2 shown = state->clip.Intersection({glm::min(a, b), glm::max(a, b)});
    return shown.Contains(Vec2(kSlack)) && shown.Contains(screen - kSlack);
}

} // namespace engine
