#include "modes/character/input/joystick_widgets.h"

#include <algorithm>

#include "engine/ui/canvas_space.h"
#include "modes/character/input/fps_player_input.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

/// How strongly the joystick shows while no finger steers.
constexpr float kRestAlpha = 0.5f;

const FPSPlayerInput* CurrentInput() {
    return FPSPlayerInput::Instantiated() ? FPSPlayerInput::Instance() : nullptr;
}

} // namespace

FloatingJoystick::FloatingJoystick()
    : pad(AddChild<Group>(this, "pad").Sized(Vec2(kRadius * 2))),
      // Tinted rather than grey, so that the ground shows through it in the game's own colours.
      ring(AddChild<Box>(pad, "ring", palette::kNeutral.WithAlpha(0.22f), Box::kRound).Stretch()),
      knob(AddChild<Slab>(pad, "knob", palette::kNeutral, 65, 12).Sized(130, 130)) {
    AddChild<Box>(ring, "rim", kWhite.WithAlpha(0.9f), Box::kRound).Stretch().SetStroke(8);
    AddChild<Box>(ring, "groove", palette::kNeutral.WithAlpha(0.35f), Box::kRound).Stretch(36).SetStroke(4);
    AddChild<Box>(knob, "rim", kWhite, Box::kRound).Stretch().SetStroke(7);
    SetTakesHits(false);
}

Vec2 FloatingJoystick::RestPosition() const {
    const Bounds2 bounds = rect.LocalBounds();
    return {bounds.Center().x, bounds.min.y + kRadius + 200};
}

void FloatingJoystick::OnLateUpdate() {
    const FPSPlayerInput* input = CurrentInput();
    const bool steering = input && input->DirectionTouch() != FPSPlayerInput::kNoFinger;
    Vec2 at = RestPosition();
    if (steering) {
        const Vec2 canvas = ScreenToCanvas(input->touchOrigin);
        at = Vec2(object.ToLocal(Vec3(canvas, 0)));
    }
    pad.object.SetLocalPosition(Vec3(at, 0));
    // The keys lean each axis fully: the knob still stops at the rim.
    const Vec2 lean = input ? input->steering : Vec2(0);
    knob.object.SetLocalPosition(Vec3(lean / std::max(1.0f, glm::length(lean)) * kRadius, 0));
    pad.SetAlpha(steering ? 1 : kRestAlpha);
    pad.object.SetLocalScale(steering ? 1.0f : 0.9f);
}

RotationalJoystick::RotationalJoystick()
    : fire(AddChild<Slab>(this, "fire", palette::kWarning, 110, 12)
               .PinCenter(Anchor::BottomRight, {-190, 330})
               .Sized(220, 220)) {
    // A cross-hair on the button: what the trigger does.
    AddChild<Box>(fire, "ring", kWhite, Box::kRound).Sized(110, 110).SetStroke(12);
    AddChild<Box>(fire, "across", kWhite, 6).Sized(150, 14);
    AddChild<Box>(fire, "down", kWhite, 6).Sized(14, 150);
    SetTakesHits(false);
}

void RotationalJoystick::OnLateUpdate() {
    const FPSPlayerInput* input = CurrentInput();
    const bool held = input && input->trigger;
    fire.SetSunk(held ? fire.Lip() : 0);
    fire.SetAlpha(held ? 1.0f : 0.8f);
}

} // namespace game
