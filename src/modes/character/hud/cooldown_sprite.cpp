#include "modes/character/hud/cooldown_sprite.h"

#include "engine/ui/box.h"
#include "engine/ui/world_anchor.h"
#include "screens/kit/palette.h"

namespace game {
namespace {

/// Below this part of the bar, it shows the warning colour.
constexpr float kLowValue = 1.0f / 3;

} // namespace

CooldownSprite::CooldownSprite()
    : color(palette::kConfirm),
      background(AddChild<Box>(this, "background", palette::kInk.WithAlpha(0.85f), Box::kRound).Stretch()),
      cooldownBar(AddChild<Box>(this, "cooldownBar", palette::kConfirm, Box::kRound).Stretch(4)) {
    Sized(130, 24);
    SetValue(1);
}

CooldownSprite& CooldownSprite::Follow(ParentObject canvas, Object& target, Vec3 offset) {
    WorldAnchor& anchor = AddChild<WorldAnchor>(canvas, target.name + "Bar");
    anchor.target = target;
    anchor.offset = offset;
    anchor.scaleDistance = 10;
    anchor.minScale = 0.45f;
    anchor.maxScale = 1.4f;
    // Lifted on the screen as well, so that a camera looking down over a figure's shoulder, which sees the
    // point over its head against the head itself, still sees the bar clear of the hat.
    return AddChild<CooldownSprite>(anchor, "heathBar").At(0, kScreenLift);
}

void CooldownSprite::SetValue(float percent) {
    const float value = Clamp01(percent);
    const Color shown = value < kLowValue ? palette::kWarning : color;
    cooldownBar.SetGradient(shown.Lighter(0.35f), shown).SetFill(FillFrom::Left, value);
}

float CooldownSprite::Value() const {
    return cooldownBar.FillAmount();
}

WorldAnchor* CooldownSprite::Anchor() const {
    Object* parent = object.Parent();
    return parent ? parent->Get<WorldAnchor>() : nullptr;
}

} // namespace game
