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
      cooldownBar(AddChild<Box>(this, "cooldownBar", palette::kConfirm, Box::kRound).Stretch(5)) {
    Sized(170, 34);
    SetValue(1);
}

CooldownSprite& CooldownSprite::Follow(ParentObject canvas, Object& target, Vec3 offset) {
    WorldAnchor& anchor = AddChild<WorldAnchor>(canvas, target.name + "Bar");
    anchor.target = target;
    anchor.offset = offset;
    anchor.scaleDistance = 10;
    anchor.minScale = 0.45f;
    anchor.maxScale = 1.4f;
    return AddChild<CooldownSprite>(anchor, "heathBar");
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
