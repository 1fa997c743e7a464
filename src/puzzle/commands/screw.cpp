/*
 * Sets up a pin's collider and model and animates it between lifted and pushed in. The rig's lift,
 * tilt and spin are separate nodes, so the three movements run side by side as tweens of their
 * own. Each movement also vibrates and emits an event, and the skin is put on again when one is
 * equipped or a level starts.
 */
#include "puzzle/commands/screw.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/scene/layers.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_uti.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "puzzle/level/layout.h"
#include "puzzle/look/skin_data.h"

namespace game {
namespace {

constexpr float kSeconds = 0.25f;

} // namespace

Screw::Screw(Color color)
    : M_Collider(object.Add<CircleCollider2D>(layout::kScrewRadius)),
      rig(object.CreateChild("Axis")),
      color(color) {
    object.SetLayer(layers::kBolt).tag = tags::kBolt;
    // Shows the bare colour until OnStart puts on a skin.
    rig.Show({color});
}

void Screw::OnStart() {
    GetMesh();
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &Screw::GetMesh);
    // A campaign level that is loaded after a daily challenge only gets its own mode when it starts.
    EventBroker::Instance()->OnLevelStart.Add(this, &Screw::GetMesh);
}

void Screw::GetMesh() {
    if (GameManager::Instance()->GameMode() == GameMode::Daily) return;
    rig.Show({.color = color, .skin = EquippedScrewSkin()});
}

void Screw::PullOut() {
    KillAnimation();
    TweenLocalMoveY(rig.lift, -ScrewRig::kLift, kSeconds);
    TweenTurn(rig.spin, {0, 720, 0}, kSeconds);
    TweenLocalRotate(rig.tilt, {ScrewRig::kTiltDegrees, 0, 0}, kSeconds);
    SoundManager::Instance()->PlayScrewOutSound();
    VibrationUti::Vibrate(50);
    EventBroker::Instance()->EmitSelectScrewEvent();
}

void Screw::PushIn() {
    KillAnimation();
    // KillAnimation leaves the spin alone, so a turn still running from PullOut is stopped here.
    // Otherwise two tweens would drive the same node in opposite directions.
    KillTweens(rig.spin);
    TweenLocalMoveY(rig.lift, 0, kSeconds);
    TweenLocalRotate(rig.tilt, Vec3(0), kSeconds);
    TweenLocalRotate(rig.spin, {0, -720, 0}, kSeconds);
    VibrationUti::Vibrate(50);
    EventBroker::Instance()->EmitUnselectScrewEvent();
}

void Screw::KillAnimation() {
    KillTweens(rig.lift);
    KillTweens(rig.tilt);
}

} // namespace game
