/*
 * Draws the block from back to front: shadow, lip, face, then highlight. Shadow and lip follow the
 * rectangle itself, while face and highlight follow a copy lowered by `sunk`, so pressing moves
 * the face over a lip that stays put. All take their alpha from the graphic's colour and fade
 * together.
 */
#include "screens/kit/slab.h"

#include "engine/render/draw_list.h"

namespace game {
namespace {

Bounds2 Lowered(const Bounds2& bounds, float distance) {
    return {bounds.min - Vec2(0, distance), bounds.max - Vec2(0, distance)};
}

} // namespace

Slab::Slab(Color color, float radius, float lip) : radius(radius), lip(lip) {
    SetColor(color);
}

Slab& Slab::SetGlossy(bool value) {
    glossy = value;
    return *this;
}

Slab& Slab::SetRadius(float value) {
    radius = value;
    return *this;
}

void Slab::Draw(DrawList& list) const {
    const Color color = GetColor();
    const Bounds2 face = Lowered(rect.LocalBounds(), sunk);
    // Half the shorter side at most, so a small slab ends up round.
    const float corner = std::min({radius, face.Size().x / 2, face.Size().y / 2});

    // Only the bottom of the lip and of the shadow shows, so the rest is not filled in.
    Bounds2 foot = rect.LocalBounds();
    // Radius 40 and lip 14 give a foot of at most 108, however tall the slab is.
    foot.max.y = std::min(foot.max.y, foot.min.y + 2 * corner + 2 * lip);
    const Color shadow = palette::kInk.WithAlpha(0.22f * color.a);
    list.AddRoundedRect(Lowered(foot, lip * 1.6f),
                        {.tint = shadow, .radius = corner, .softness = lip * 0.7f});
    const Color lipColor = Lerp(color, palette::kInk.WithAlpha(color.a), glossy ? 0.36f : 0.24f);
    list.AddRoundedRect(Lowered(foot, lip), {.tint = lipColor, .radius = corner});
    list.AddRoundedRect(face, {.tint = {color.Lighter(glossy ? 0.2f : 0.12f), color}, .radius = corner});

    const float inset = corner * 0.62f + 6;
    // A corner of 40 makes the inset 30.8, so slabs narrower than 92.4 get no highlight.
    if (!glossy || face.Size().x < 3 * inset) return;
    // A face 100 high gives 6.5.
    const float thickness = std::clamp(face.Size().y * 0.065f, 4.0f, 11.0f);
    const Bounds2 highlight{{face.min.x + inset, face.max.y - 2 * thickness},
                            {face.max.x - inset, face.max.y - thickness}};
    list.AddRoundedRect(highlight, {.tint = kWhite.WithAlpha(0.4f * color.a), .radius = thickness});
}

Slab& AddCard(ParentObject parent, std::string name, Color color) {
    return AddChild<Slab>(parent, std::move(name), color, 32, 10).SetGlossy(false);
}

} // namespace game
