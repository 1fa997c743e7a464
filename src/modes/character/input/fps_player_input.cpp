#include "modes/character/input/fps_player_input.h"

#include <algorithm>

#include "engine/ui/canvas_space.h"
#include "engine/ui/hit_test.h"
#include "screens/base/screen_layers.h"

namespace game {
namespace {

/// Whether a finger at this screen point comes down on a button of the interface, such as a booster or the
/// pause button: such a press is the button's, and neither steers nor strikes.
bool IsOnAButton(Vec2 screen) {
    Object* hit = HitTest(ScreenToCanvas(screen));
    // The board's catcher of presses lies under everything, and is no button.
    return hit && !hit->IsInside(LayerRoot(ScreenLayer::Interactor));
}

} // namespace

using platform::TouchPhase;

void FPSPlayerInput::OnStart() {
    _directionTouch = kNoFinger;
    _triggerTouch = kNoFinger;
}

void FPSPlayerInput::OnUpdate() {
    if (isDestroy) return;
    Read(platform::Input(), platform::GetScreenSize().width);
}

void FPSPlayerInput::Read(const platform::InputState& input, int screenWidth) {
    lookDelta = Vec2(0);
    for (const platform::Touch& touch : input.touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                Begin(touch, screenWidth);
                break;
            case TouchPhase::Moved:
                Move(touch);
                break;
            // A finger that the system takes away is lifted all the same, or the player would run or fire on.
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                End(touch);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    const bool steers = _directionTouch != kNoFinger;
    touchDirection = steers ? dragDirection : KeyDirection(input);
    steering = steers ? dragSteering : touchDirection;
}

void FPSPlayerInput::Begin(const platform::Touch& touch, int screenWidth) {
    const float half = static_cast<float>(screenWidth / 2);
    if (IsOnAButton({touch.position.x, touch.position.y})) return;
    if (touch.position.x < half) {
        _directionTouch = touch.fingerId;
        touchOrigin = {touch.position.x, touch.position.y};
        // A thumb that takes over from another starts at rest, its knob under it, until it moves.
        dragSteering = Vec2(0);
    } else if (touch.position.x > half) {
        _triggerTouch = touch.fingerId;
        trigger = true;
    }
}

void FPSPlayerInput::Move(const platform::Touch& touch) {
    if (touch.fingerId == _directionTouch) {
        // The screen's y points down, and a drag up the screen steers forward.
        const Vec2 drag(touch.position.x - touchOrigin.x, touchOrigin.y - touch.position.y);
        dragDirection = glm::clamp(drag, Vec2(-kFullDeflection), Vec2(kFullDeflection)) / kFullDeflection;
        // Capped by its length, not axis by axis, so that a long drag keeps the way the thumb points.
        const Vec2 design = drag / CanvasScale();
        dragSteering = design / std::max(glm::length(design), kSteeringReach);
    } else if (touch.fingerId == _triggerTouch) {
        lookDelta += Vec2(touch.delta.x, -touch.delta.y);
    }
}

void FPSPlayerInput::End(const platform::Touch& touch) {
    if (touch.fingerId == _directionTouch) {
        touchOrigin.x = -1;
        dragDirection = Vec2(0);
        dragSteering = Vec2(0);
        _directionTouch = kNoFinger;
    } else if (touch.fingerId == _triggerTouch) {
        _triggerTouch = kNoFinger;
        trigger = false;
    }
}

Vec2 FPSPlayerInput::KeyDirection(const platform::InputState& input) {
    using platform::Key;
    const auto held = [&](Key a, Key b) { return input.KeyHeld(a) || input.KeyHeld(b) ? 1.0f : 0.0f; };
    return {held(Key::D, Key::Right) - held(Key::A, Key::Left),
            held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

} // namespace game
