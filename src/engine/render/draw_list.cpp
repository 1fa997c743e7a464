/*
 * Records shapes as commands, each with a copy of the transform, clip and alpha in force when it
 * was added. The Add methods drop what could leave no mark, so that the list stays short.
 * MakeSolid later reorders a 3D camera's share of the commands. ChangedArea compares two lists
 * position by position and joins the boxes of the commands that differ, so both must have been
 * recorded in the same order to give a small area.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/bounding.h"
#include "engine/text/text_layout.h"
#include "platform/input.h"

namespace engine {
namespace {

// The half extents go through the absolute axes, which gives the tightest upright box round a
// turned rectangle: half extents 2 and 1 turned by 45 degrees reach 0.707 * (2 + 1) = 2.12 both
// ways. The margin is in the shape's units and is scaled along with it.
Bounds2 BoxOnScreen(const Affine2& toScreen, const Bounds2& rect, float margin) {
    const Vec2 half = glm::abs(rect.Size()) * 0.5f + margin;
    const Vec2 reach = glm::abs(toScreen.x) * half.x + glm::abs(toScreen.y) * half.y;
    const Vec2 center = toScreen(rect.Center());
    return {center - reach, center + reach};
}

/// Wider than the antialiased fringe and any rounding to whole pixels.
constexpr float kPixelMargin = 2;

/// How far from its points a line can reach, in its widest width. The mitre of a sharp joint is limited to
/// 2.6 half widths (`Tessellator::Add` for lines), so it reaches beyond the plain half width.
float Reach(const DrawList::LineShape& line) {
    return 1.3f * line.Width();
}

/// Where a command can leave any mark on the screen, or nothing if that is not known.
std::optional<Bounds2> MarkedArea(const DrawList::Command& command) {
    const DrawList::State& state = command.state;
    const std::optional<Bounds2> box = std::visit(
        [&](const auto& shape) -> std::optional<Bounds2> {
            using Shape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<Shape, DrawList::SpriteShape>) {
                return BoxOnScreen(state.toScreen, shape.rect, 0);
            } else if constexpr (std::is_same_v<Shape, DrawList::RoundedRectShape>) {
                return BoxOnScreen(state.toScreen, shape.rect, shape.paint.softness);
            } else if constexpr (std::is_same_v<Shape, DrawList::TextShape>) {
                const Vec2 shadow = glm::abs(shape.paint.shadowOffset);
                // The shadow's offset widens the box on all sides, though it falls to one, which
                // keeps the box simple and large enough.
                const float margin = shape.layout->size + std::max(shadow.x, shadow.y);
                return BoxOnScreen(state.toScreen, shape.layout->bounds, margin);
            } else if constexpr (std::is_same_v<Shape, DrawList::LineShape>) {
                Bounds2 points = kNoBounds;
                for (const Vec2 point : shape.points) Include(points, point);
                return BoxOnScreen(state.toScreen, points, Reach(shape));
            } else {
                // A mesh is placed by its own matrices rather than by the state's transform, so
                // its box is not worked out here.
                return std::nullopt;
            }
        },
        command.shape);
    if (!box) return std::nullopt;
    const Bounds2 clipped = box->Intersection(state.clip);
    // This comes before the pixel margin, which could give an empty box an area. An empty box
    // means no mark at all, whereas nullopt means that the place is unknown.
    if (clipped.IsEmpty()) return Bounds2{};
    return Bounds2{clipped.min - kPixelMargin, clipped.max + kPixelMargin};
}

bool IsClear(const Tint& tint) {
    // Both ends must be clear, since a tint that fades from clear to opaque still shows.
    return tint.top.a <= 0 && tint.bottom.a <= 0;
}

} // namespace

Affine2 Affine2::OfPlane(const Mat4& m) {
    const float w = m[3].w;
    const Vec2 origin = Vec2(m[3]) / w;
    // The slope of the perspective division at the origin. With w = 2, an origin at pixel 10 and
    // an x axis of 6 whose w is 0.2, one unit moves (6 - 10 * 0.2) / 2 = 2 pixels. The plane's
    // origin must not have w = 0.
    return {(Vec2(m[0]) - origin * m[0].w) / w, (Vec2(m[1]) - origin * m[1].w) / w, origin};
}

void DrawList::PushClip(const Bounds2& rect) {
    outerClips.push_back(state.clip);
    state.clip = state.clip.Intersection(BoxOnScreen(state.toScreen, rect, 0));
}

void DrawList::PopClip() {
    // Needs a PushClip still open since the last ResetState, which forgets the outer clips.
    state.clip = outerClips.back();
    outerClips.pop_back();
}

void DrawList::AddSprite(Sprite sprite, const Bounds2& rect, const SpritePaint& paint) {
    if (!sprite || rect.IsEmpty() || IsClear(paint.tint) || paint.fill.amount <= 0 || !Shows(rect)) return;
    commands.push_back({state, SpriteShape{sprite, rect, paint}});
}

void DrawList::AddRoundedRect(const Bounds2& rect, const RoundedRectPaint& paint) {
    if (rect.IsEmpty() || IsClear(paint.tint) || paint.fill.amount <= 0) return;
    if (Shows(rect, paint.softness)) commands.push_back({state, RoundedRectShape{rect, paint}});
}

void DrawList::AddText(std::shared_ptr<const TextLayout> layout, const TextPaint& paint) {
    if (!layout || layout->glyphs.empty() || paint.color.a <= 0) return;
    if (Shows(layout->bounds, layout->size)) commands.push_back({state, TextShape{std::move(layout), paint}});
}

void DrawList::AddLine(std::vector<Vec2> points, const LinePaint& paint) {
    AddLine(std::move(points), {}, paint);
}

void DrawList::AddLine(std::vector<Vec2> points, std::vector<float> widths, const LinePaint& paint) {
    if (points.size() < 2 || paint.color.a <= 0 || paint.width <= 0) return;
    if (!widths.empty() && widths.size() != points.size()) {
        throw std::invalid_argument("A line needs a width for each of its points");
    }
    // The box is taken before the points are moved into the line, and the line is built before the
    // test because Reach needs its widths.
    Bounds2 box = kNoBounds;
    for (const Vec2 point : points) Include(box, point);
    LineShape line{std::move(points), paint, std::move(widths)};
    if (Shows(box, Reach(line))) commands.push_back({state, std::move(line)});
}

float DrawList::LineShape::Width() const {
    return paint.width * (widths.empty() ? 1 : *std::ranges::max_element(widths));
}

void DrawList::AddMesh(MeshShape shape) {
    // Shows is not asked, as it goes by the state's transform, which does not place meshes. The
    // state's alpha is therefore tested here.
    if (!shape.mesh || shape.paint.color.a * state.alpha <= 0 || shape.paint.fill.amount <= 0) return;
    commands.push_back({state, std::move(shape)});
}

// Expects the commands from far to near, as Camera::Record sorts them within one sorting order.
// With T translucent, O opaque and F flat, T1 O1 F1 O2 T2 becomes T1 O1 O2 T2 F1, then O1 O2 T1 T2
// F1, and after the reversal O2 O1 T1 T2 F1.
void DrawList::MakeSolid(size_t first, const Solid& solid) {
    const auto begin = commands.begin() + static_cast<std::ptrdiff_t>(first);
    const auto isMesh = [](const Command& command) {
        return std::holds_alternative<MeshShape>(command.shape);
    };
    const auto isOpaque = [](const Command& command) {
        const MeshPaint& paint = std::get<MeshShape>(command.shape).paint;
        // An additive mesh adds to what is behind it, so it goes with the translucent ones even at
        // full alpha.
        return paint.color.a * command.state.alpha >= 1 && !paint.additive;
    };
    const auto flat = std::stable_partition(begin, commands.end(), isMesh);
    const auto translucent = std::stable_partition(begin, flat, isOpaque);
    // Near ones first hide more of what comes after before it is shaded.
    std::reverse(begin, translucent);
    for (auto command = begin; command != flat; ++command) std::get<MeshShape>(command->shape).solid = solid;
}

void DrawList::ResetState() {
    state = {};
    outerClips.clear();
}

void DrawList::Clear() {
    ResetState();
    commands.clear();
}

bool DrawList::Shows(const Bounds2& rect, float margin) const {
    const Affine2& toScreen = state.toScreen;
    // The determinant is the area that a unit square covers on the screen. Written as a negated
    // comparison, the test also rejects a transform that is not a number.
    const float areaScale = std::abs(toScreen.x.x * toScreen.y.y - toScreen.x.y * toScreen.y.x);
    if (state.alpha <= 0 || !(areaScale > 1e-12f)) return false;
    const platform::ScreenSize screen = platform::GetScreenSize();
    const Bounds2 visible = state.clip.Intersection({Vec2(0), Vec2(screen.width, screen.height)});
    return !BoxOnScreen(toScreen, rect, margin).Intersection(visible).IsEmpty();
}

std::optional<Bounds2> ChangedArea(const DrawList& before, const DrawList& after) {
    const std::vector<DrawList::Command>& old = before.Commands();
    const std::vector<DrawList::Command>& now = after.Commands();
    // With one command more or less, the positions no longer pair up.
    if (old.size() != now.size()) return std::nullopt;
    Bounds2 changed = kNoBounds;
    for (size_t i = 0; i < now.size(); ++i) {
        if (old[i] == now[i]) continue;
        // Both places count: the old one has to be uncovered and the new one drawn. A sprite that
        // moves from 0..10 to 20..30 in x gives -2..32 with the pixel margin.
        for (const DrawList::Command* command : {&old[i], &now[i]}) {
            const std::optional<Bounds2> marked = MarkedArea(*command);
            if (!marked) return std::nullopt;
            if (marked->IsEmpty()) continue;
            Include(changed, marked->min);
            Include(changed, marked->max);
        }
    }
    return changed.IsEmpty() ? Bounds2{} : changed;
}

} // namespace engine
