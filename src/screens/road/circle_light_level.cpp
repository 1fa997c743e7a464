/*
 * Runs two rings that grow and fade in an endless loop, and tints them by the kind of level. The
 * loops write the alpha of each ring and FadeCircle that of the group around them, so the pair can
 * fade in or out without disturbing the pulse.
 */
#include "screens/road/circle_light_level.h"

#include "engine/animation/ambient.h"
#include "engine/ui/box.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_tweens.h"
#include "screens/road/level_kind.h"

namespace game {
namespace {

constexpr Color kColorNormal = Color::Hex(0xFFFBE0);
constexpr Color kColorHard = Color::Hex(0xFF6B7F);
constexpr Color kColorSpecial = Color::Hex(0xBC8AF5);
constexpr float kPulseSeconds = 2.4f;
constexpr float kScaleFrom = 1.25f;
constexpr float kScaleTo = 2.5f;

Box& AddCircle(ParentObject parent, std::string name) {
    return AddChild<Box>(parent, std::move(name), kWhite, Box::kRound).Sized(140, 140).Scaled(kScaleFrom);
}

} // namespace

CircleLightLevel::CircleLightLevel()
    : canvasGroup(object.Add<Group>()),
      circleOut(AddCircle(this, "circleOut")),
      circleIn(AddCircle(this, "circleIn")) {}

void CircleLightLevel::OnStart() {
    Pulse(circleOut, 0);
    // The second ring starts 1.2 seconds late, half of the 2.4 second loop, so the two take turns.
    Pulse(circleIn, kPulseSeconds / 2);
}

void CircleLightLevel::Pulse(Box& circle, float delay) {
    // Halfway, at progress 0.5, a ring has scale 1.875 and alpha 0.5.
    const auto spread = [&circle](float progress) {
        circle.Scaled(Lerp(kScaleFrom, kScaleTo, progress)).SetAlpha(1 - progress);
    };
    Ambient::Loop(TweenValue(circle, 0.0f, 1.0f, kPulseSeconds, spread)).SetDelay(delay).Unscaled();
}

void CircleLightLevel::Init(int levelShow, bool isStartAnim) {
    Color color = IsHardLevel(levelShow) ? kColorHard : kColorNormal;
    if (IsShownAsSpecial(levelShow, isStartAnim)) color = kColorSpecial;
    // The alpha belongs to the running loop, so only the hue is replaced.
    for (Box* circle : {&circleOut, &circleIn}) circle->SetColor(color.WithAlpha(circle->Alpha()));
    // A fade still under way would overwrite the full alpha set next.
    KillTweens(object);
    canvasGroup.SetAlpha(1);
}

void CircleLightLevel::FadeCircle(bool isShow) {
    KillTweens(object);
    canvasGroup.SetAlpha(isShow ? 0 : 1);
    TweenFade(canvasGroup, isShow ? 1 : 0, isShow ? 1.5f : 0.5f).Unscaled();
}

} // namespace game
