/*
 * Jumper builds its looping tweens once, then restarts or pauses them as its object goes on and
 * off. LookAtCamera turns its object on each update, while game-state events switch that object.
 */
#include "screens/effects/motion.h"

#include "core/events/event_broker.h"
#include "engine/render/camera.h"

namespace game {

void Jumper::OnCreate() {
    constexpr float kRestHeight = 0.5f;
    const auto upAndDown = [this](Tween up, Tween down) {
        // Slowing on the way up and speeding up on the way down looks like a throw under gravity.
        return Sequence(this)
            .Append(up.SetEase(Ease::OutCubic))
            .Append(down.SetEase(Ease::InCubic))
            .SetLoops(kForever);
    };
    sequence =
        upAndDown(TweenLocalMoveY(object, jumpHeight, time), TweenLocalMoveY(object, kRestHeight, time));
    // The same times keep the shadow in step, smallest at the top of the hop.
    if (shadow)
        sequence2 = upAndDown(TweenScale(*shadow, {0.3f, 1, 0.3f}, time), TweenScale(*shadow, 1, time));
}

void Jumper::OnEnable() {
    sequence.Restart();
    sequence2.Restart();
}

void Jumper::OnDisable() {
    sequence.Pause();
    sequence2.Pause();
}

void LookAtCamera::OnStart() {
    if (const Camera* camera = Camera::Main()) cameraTransform = camera->object;
    EventBroker& broker = *EventBroker::Instance();
    broker.OnEnterIngameState.Add(this, [this] { object.SetActive(true); });
    broker.OnExitIngameState.Add(this, [this] { object.SetActive(false); });
}

void LookAtCamera::OnUpdate() {
    if (!cameraTransform) return;
    const Vec3 to = cameraTransform->Position() - object.Position();
    // Positive pitch tips the z axis down, hence the minus: a camera at (0, 1, 1) from here gives
    // -45 degrees.
    const float pitch = std::atan2(-to.y, std::hypot(to.x, to.z));
    object.SetRotation(FromEuler({Degrees(pitch), Degrees(std::atan2(to.x, to.z)), 0}));
}

} // namespace game
