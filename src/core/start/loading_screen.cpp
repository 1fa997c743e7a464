/*
 * Builds the loading picture once, in the constructor, and afterwards changes it through
 * SetProgress alone. The scenery is added before the bar, and its motion runs on unscaled time, so
 * it does not depend on the game's clock. The bar's fill and its screw are kept as references
 * because both follow the same progress value.
 */
#include "core/start/loading_screen.h"

#include "engine/animation/ambient.h"
#include "engine/tween/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/kit/flourishes.h"

namespace game {
namespace {

// The width is also the distance the screw travels, so the two stay in step if it changes.
constexpr Vec2 kBarSize{775, 56};
constexpr Color kInk = Color::Hex(0x2B2440);

} // namespace

LoadingScreen::LoadingScreen() {
    Stretch().Blocking();
    AddScenery();
    AddBar();
    // Must follow AddBar, which sets the two references used here.
    SetProgress(0);
}

void LoadingScreen::AddScenery() {
    constexpr Vec2 kLogoPosition{0, 400};
    AddChild<Box>(this, "sky").SetGradient(Color::Hex(0x2F95EA), Color::Hex(0xB5ECF5)).Stretch();

    AddChild<Rays>(this, "rays", kWhite.WithAlpha(0.3f)).At(kLogoPosition).Sized(1700, 1700);
    AddChild<Image>(this, "cloud", "backdrops/cloud").At(-400, -90);
    AddChild<Image>(this, "cloud", "backdrops/cloud").At(410, -260).Scaled(0.8f);

    Image& logo = AddChild<Image>(this, "logo", "brand/logo").At(kLogoPosition).Scaled(0.85f);
    TweenScale(logo.object, 1.0f, 0.45f).SetEase(Ease::OutBack).Unscaled();
    Image& robot = AddChild<Image>(this, "robot", "characters/robot_happy").At(0, -210);
    // Relative, so 24 is a distance from the robot's place at -210 and not a height to move to.
    Ambient::Swing(TweenLocalMoveY(robot.object, 24, 0.6f)).Relative().SetEase(Ease::InOutSine).Unscaled();
}

void LoadingScreen::AddBar() {
    Rect& bar = AddChild(this, "bar").At(0, -590).Sized(kBarSize);
    AddChild<Box>(bar, "lip", Color::Hex(0xB98B55), Box::kRound).Stretch({-18, -8, -18, -28});
    AddChild<Box>(bar, "frame", Color::Hex(0xFFEFD0), Box::kRound).Stretch(-18);
    AddChild<Box>(bar, "groove", kInk, Box::kRound).Stretch(-4);
    imgLoading = AddChild<Box>(bar, "imgLoading", kWhite, Box::kRound)
                     .SetGradient(Color::Hex(0xFFE566), Color::Hex(0xFFA51F))
                     .Stretch();
    rectScrew = AddChild<Image>(bar, "rectScrew", "icons/screw").PinCenter(Anchor::Left).Sized(124, 124).rect;
    AddChild<Label>(bar, "caption", "LOADING...", 56).SetOutline(kInk, 7).At(0, -125);
}

// The value is used as given, without clamping. At 0.5 the screw stands at 387.5 of 775 and has
// turned 360 degrees; the whole bar makes two turns.
void LoadingScreen::SetProgress(float value) {
    progress = value;
    imgLoading->SetFillAmount(value);
    rectScrew->At(value * kBarSize.x, 0).object.SetLocalAngle(-720 * value);
}

} // namespace game
