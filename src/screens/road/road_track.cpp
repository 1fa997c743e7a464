#include "screens/road/road_track.h"

#include "engine/render/draw_list.h"
#include "screens/kit/palette.h"

namespace game {
namespace {

constexpr float kSwing = 125;           // design pixels to each side
constexpr float kRadiansPerNode = 1.4f; // not a simple share of a turn, so the bends do not repeat
constexpr float kStepsPerNode = 12;
constexpr float kRoadWidth = 112;
constexpr float kPavingWidth = 55;
constexpr float kDashPeriod = 64 / RoadTrack::kSpacing; // nodes

} // namespace

float RoadTrack::SwingAt(float place) const {
    return kSwing * std::sin((place - centerNode) * kRadiansPerNode);
}

float RoadTrack::ViewBottom() const {
    return view.CanvasBounds().min.y - object.Position().y;
}

RoadTrack::Projected RoadTrack::Project(float place, float beside) const {
    const Vec2 flat{SwingAt(place) + beside, (place - centerNode) * kSpacing};
    const float edge = ViewBottom() + kFlatHeight;
    if (flat.y <= edge) return {flat, 1};

    // Beyond the flat, the ground is a quarter of a drum that ends at the horizon.
    const float radius = std::max(view.Height() - kFlatHeight, 1.0f);
    const float angle = (flat.y - edge) / radius;
    if (angle >= kPi / 2) return {{0, edge + radius}, 0};
    const float scale = std::pow(std::cos(angle), 0.75f);
    return {{flat.x * scale, edge + radius * std::sin(angle)}, scale};
}

void RoadTrack::Stand(Object& child, float place, float beside) {
    std::erase_if(props, [&](const Prop& prop) { return prop.object == &child; });
    props.push_back({child, place, beside});
}

void RoadTrack::OnLateUpdate() {
    constexpr float kSmallest = 0.28f; // Below this they would only crowd one another.
    for (const Prop& prop : props) {
        const auto [position, scale] = Project(prop.place, prop.beside);
        const float shown = scale * Clamp01((scale - kSmallest) / 0.1f);
        prop.object->SetLocalPosition({position, 0}).SetLocalScale(shown).SetActive(shown > 0);
    }
}

void RoadTrack::DrawStretch(DrawList& list, float start, float end, float width, Color color,
                            float drop) const {
    // Up the drum the road narrows with the ground's scale, and it ends at the horizon.
    std::vector<Vec2> points;
    std::vector<float> widths;
    const auto steps = static_cast<int>(std::ceil((end - start) * kStepsPerNode));
    for (int step = 0; step <= steps; ++step) {
        const auto [position, scale] =
            Project(std::min(start + static_cast<float>(step) / kStepsPerNode, end));
        if (scale == 0) break;
        points.push_back(position - Vec2(0, drop * scale));
        widths.push_back(scale);
    }
    list.AddLine(std::move(points), std::move(widths), {.color = color, .width = width});
}

void RoadTrack::Draw(DrawList& list) const {
    // From a whole node, so that the outline does not shimmer as it scrolls.
    const float low = std::floor(ViewBottom() / kSpacing + centerNode - 0.5f);
    const float high = low + 2 * view.Height() / kSpacing;
    DrawStretch(list, low, high, kRoadWidth + 14, Color::Hex(0xC48F4E), 8);
    DrawStretch(list, low, high, kRoadWidth, Color::Hex(0xFBE3B0));

    const float paved = Lerp(pavedFrom, pavedTo, fillAmount);
    if (paved <= pavedFrom) return;
    DrawStretch(list, pavedFrom, paved, kPavingWidth, palette::kGold);
    for (float dash = pavedFrom - dashOffset * kDashPeriod; dash < paved; dash += kDashPeriod)
        DrawStretch(list, dash, std::min(dash + kDashPeriod * 0.27f, paved), 13, kWhite);
}

} // namespace game
