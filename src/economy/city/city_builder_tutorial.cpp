#include "economy/city/city_builder_tutorial.h"

#include "engine/ui/canvas_space.h"
#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

/// Below the middle, where the view tilts down onto the town.
constexpr Vec2 kFocus{0, -180};
constexpr float kHandSize = 220;
/// Design pixels.
constexpr float kPressDepth = 16;
/// Of the finger's tip, pressed, below the focus point in design pixels: under the plot's price label even
/// at its largest, so that the price it counts down stays in sight.
constexpr float kTipBelow = 72;
/// Of the bubble's foot above the view's, design pixels.
constexpr float kBubbleRise = 150;

} // namespace

CityBuilderTutorial::CityBuilderTutorial()
    : worldFocusPoint(AddChild(this, "worldFocusPoint").At(kFocus).Sized(280, 280)),
      glow(AddChild<Image>(worldFocusPoint, "glow", "fx/glow")
               .Colored(palette::kGold.WithAlpha(0.6f))
               .Stretch(-60)),
      ring(AddChild<Image>(worldFocusPoint, "ring", "fx/ring").Colored(palette::kGold).Stretch()),
      // The finger's tip, 39% from the picture's left and 5% from its top, comes down on the site just
      // below the focus point.
      hand(AddChild<Image>(worldFocusPoint, "hand", "icons/hand")
               .At(kHandSize * 0.11f, -kHandSize * 0.45f - kTipBelow + kPressDepth)
               .Sized(kHandSize, kHandSize)),
      // Below the island rather than over it, where it would hide plots.
      bubble(AddChild<Slab>(this, "bubble", palette::kPanel, 40, 12)
                 .Pin(Anchor::Bottom, {0, kBubbleRise})
                 .Sized(640, 130)
                 .rect) {
    AddHeading(bubble, "txtHint", "Hold to build!", 60).Stretch({30, 10});
    object.SetActive(false);
}

void CityBuilderTutorial::ShowInteraction(bool shown) {
    for (Object* element : hideElement) {
        if (element) element->SetActive(shown);
    }
}

void CityBuilderTutorial::StartTutorial() {
    worldFocusPoint.At(kFocus);
    object.SetActive(true);
    hand.object.SetActive(false);
    ring.object.SetLocalScale(1);
    ring.SetAlpha(1);
}

void CityBuilderTutorial::PlayHint(Vec2 screenPoint) {
    anim.Kill();
    const Vec2 anchorPoint =
        Vec2(worldFocusPoint.object.LocalPosition()) - worldFocusPoint.AnchoredPosition();
    worldFocusPoint.At(Vec2(object.ToLocal(Vec3(ScreenToCanvas(screenPoint), 0))) - anchorPoint);
    hand.object.SetActive(true);
    const Vec3 rest = hand.object.LocalPosition();
    const Vec3 pressed = rest - Vec3(0, kPressDepth, 0);
    anim = Sequence(this)
               .Call([this, rest] {
                   hand.object.SetLocalPosition(rest);
                   ring.object.SetLocalScale(0.5f);
                   ring.SetAlpha(1);
               })
               .Append(TweenLocalMove(hand.object, pressed, 0.25f))
               .Append(TweenScale(ring.object, 1.2f, 0.9f))
               .Join(TweenFade(ring, 0.2f, 0.9f))
               .Append(TweenLocalMove(hand.object, rest, 0.25f))
               .Wait(0.4f);
    anim.SetLoops(kForever);
}

void CityBuilderTutorial::EndTutorial() {
    anim.Kill();
    ShowInteraction(true);
    object.SetActive(false);
}

Vec2 CityBuilderTutorial::FocusPoint() const {
    return CanvasToScreen(Vec2(worldFocusPoint.Center()));
}

} // namespace game
