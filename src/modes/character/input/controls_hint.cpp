#include "modes/character/input/controls_hint.h"

#include "engine/animation/ambient.h"
#include "engine/tween/tween.h"
#include "modes/character/input/joystick_widgets.h"
#include "platform/input.h"
#include "platform/storage/preferences.h"
#include "screens/kit/kit.h"
#include "screens/tutorial/tutorial_point.h"

namespace game {
namespace {

/// A short line on a dark pill beside the place it speaks of; `width` in design pixels.
void AddTip(ParentObject parent, std::string name, std::string text, Vec2 at, float width) {
    Box& pill = AddChild<Box>(parent, std::move(name), palette::kInk.WithAlpha(0.78f), Box::kRound)
                    .PinCenter(Anchor::Bottom, at)
                    .Sized(width, 112);
    AddHeading(pill, "text", std::move(text), 34).Stretch({18, 6, 18, 6});
}

} // namespace

ControlsHint::ControlsHint() {
    Stretch();
    SetTakesHits(false);
    // Over the movement joystick's resting place, in the left half's middle, and beside the fire button.
    const float thumbY = FloatingJoystick::kRadius + 200;
    Rect& left = AddChild(this, "steer").Stretch();
    left.SetAnchors({0, 0}, {0.5f, 1});
    // A little left of the half's middle, so that it stays clear of the player standing in the window's.
    AddTip(left, "tip", "Drag here\nto run", {-40, thumbY + FloatingJoystick::kRadius + 80}, 320);
    Image& steer = AddPointingHand(left, "hand", 150).PinCenter(Anchor::Bottom, {0, thumbY});
    Ambient::Loop(TweenLocalMove(steer.object, steer.object.LocalPosition() + Vec3(70, 90, 0), 0.9f));

    Rect& right = AddChild(this, "strike").Stretch();
    right.SetAnchors({0.5f, 0}, {1, 1});
    // Low beside the fire button, to its left, under the player's feet rather than over its figure.
    AddTip(right, "tip", "Hold to strike\ndrag to turn", {-185, 330}, 290);
    Image& strike = AddPointingHand(right, "hand", 150).PinCenter(Anchor::BottomRight, {-190, 330});
    strike.object.Add<Pulse>(0.12f, 0.9f);
    object.SetActive(false);
}

void ControlsHint::ShowOnce() {
    if (platform::Preferences::GetInt(kShownKey) != 0) return;
    shownFrame = Time::Frame();
    object.SetActive(true);
}

void ControlsHint::OnUpdate() {
    if (Time::Frame() == shownFrame) return;
    const platform::InputState& input = platform::Input();
    const bool touched = std::ranges::any_of(input.touches, [](const platform::Touch& touch) {
        return touch.phase == platform::TouchPhase::Began;
    });
    // Back pauses instead, and the hint waits under the pause menu.
    if (!touched && !input.AnyKeyPressedBut(platform::Key::Escape)) return;
    platform::Preferences::SetInt(kShownKey, 1);
    object.SetActive(false);
}

} // namespace game
