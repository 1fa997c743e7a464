/*
 * Gives a screw its look, its animations and the tests of whether it can move. The animations work
 * on separate parts of the rig (lift, tilt and spin), so they can run while the object itself
 * flies to a hole. PullOut raises the screw, and either PushIn or PushInTangle must follow to
 * lower it. Covering is judged by the current physics, and a special attribute follows the screw's
 * visibility and colour until it is removed.
 */
#include "puzzle/board/brox_screw.h"

#include "core/events/event_broker.h"
#include "core/scene/layers.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_uti.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "puzzle/board/hole_block_brox.h"
#include "puzzle/level/layout.h"
#include "puzzle/look/skin_data.h"
#include "puzzle/physics/physic_mechanic.h"
#include "puzzle/special/tangle_screw.h"

namespace game {
namespace {

// Callers wait by their own constants: BroxMoveCommand allows 0.25 s for the push-in and
// BroxInteraction 0.25 s for each half of a shake. A change here must be made there too.
constexpr float kLiftSeconds = 0.25f;
/// How far in front of its hole a screw sits.
constexpr float kSeatHeight = 0.07f;

} // namespace

BroxScrew::BroxScrew(TypeScrew type, Color color, int ring)
    : currentType(type),
      color(color),
      rig(object.SetLayer(layers::kBolt)),
      M_Collider(object.Add<CircleCollider2D>(layout::kScrewRadius)),
      ring(ring) {
    object.tag = tags::kBolt;
    // The rig is built in the initialisers, so its renderers can be collected here; SetVisual
    // switches only what has been collected.
    AddRenders(object);
    ShowLook();
}

void BroxScrew::OnStart() {
    // PushInTangle returns the screw to this depth, so the screw must stand in its place on the
    // art before OnStart.
    startPosZ = object.Position().z;
    M_Collider.SetEnabled(isActiveVisualComboDash);
    // The level waits, loaded, under the lobby and its skin shop.
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &BroxScrew::ShowLook);
}

void BroxScrew::ShowLook() const {
    rig.Show({color, IsStar(), EquippedScrewSkin()});
}

void BroxScrew::SetVisual(bool isActive) {
    ComboDashElement::SetVisual(isActive);
    M_Collider.SetEnabled(isActive);
    if (specialAddtribute) specialAddtribute->SetVisual(isActive);
}

void BroxScrew::SetColor(const Palette& palette) {
    color = Recolored(color, palette);
    ShowLook();
    if (specialAddtribute) specialAddtribute->SetColor(palette);
}

// Changes the depth alone; x and y stay as they are.
void BroxScrew::SetDepth(float z) {
    object.SetPosition({Vec2(object.Position()), z});
}

void BroxScrew::PullOut(float ratio) {
    SetDepth(0);
    rig.shadow.SetEnabled(false);
    TweenLocalMoveY(rig.lift, -ScrewRig::kLift, kLiftSeconds * ratio).Unscaled();
    TweenLocalRotate(rig.tilt, {ScrewRig::kTiltDegrees, 0, 0}, kLiftSeconds * ratio).Unscaled();
    // Four full turns of 0.05 s take 0.2 s, a little less than the lift.
    TweenTurn(rig.spin, {0, -360, 0}, 0.05f * ratio).SetLoops(4, LoopMode::Incremental).Unscaled();
    SoundManager::Instance()->PlayScrewOutSound();
    VibrationUti::Vibrate(50);
    EventBroker::Instance()->EmitSelectScrewEvent();
}

void BroxScrew::Lower(float seconds) const {
    KillTweens(rig.lift);
    KillTweens(rig.tilt);
    rig.shadow.SetEnabled(true);
    TweenLocalMoveY(rig.lift, 0, seconds).Unscaled();
    TweenLocalRotate(rig.tilt, Vec3(0), seconds).Unscaled();
    EventBroker::Instance()->EmitUnselectScrewEvent();
}

// The targets are local, so the screw must already be a child of its hole.
void BroxScrew::PushIn(float ratio) {
    const float seconds = kLiftSeconds * ratio;
    TweenLocalMove(object, {0, kSeatHeight, 0}, seconds).Unscaled();
    TweenLocalRotate(object, {0, -180, 180}, seconds).Unscaled();
    SoundManager::Instance()->PlayScrewInSound();
    Lower(seconds);
}

void BroxScrew::PushInTangle(float ratio) {
    TweenTurn(rig.spin, {0, 360, 0}, 0.1f * ratio).SetLoops(2, LoopMode::Incremental).Unscaled();
    // The old depth returns only once the screw is down. If it was selected meanwhile, it belongs
    // to a hole and its position must be left alone.
    AfterUnscaled(kLiftSeconds * ratio, [this] {
        if (!IsScrewInBlock) SetDepth(startPosZ);
    });
    Lower(kLiftSeconds * ratio);
}

// The parts overlap by their start times: the screw leans one way until 0.2 s, the other way until
// 0.4 s, is upright at 0.5 s and back down at 0.525 s.
void BroxScrew::PullOutTangleConnector(float) {
    Sequence(rig.tilt)
        .Insert(0, TweenLocalMoveY(rig.tilt, -0.05f, 0.25f))
        .Insert(0, TweenLocalRotate(rig.tilt, {0, 0, -10}, 0.2f))
        .Insert(0.2f, TweenLocalRotate(rig.tilt, {0, 0, 10}, 0.2f))
        .Insert(0.4f, TweenLocalMoveY(rig.tilt, 0, 0.125f))
        .Insert(0.4f, TweenLocalRotate(rig.tilt, Vec3(0), 0.1f));
}

bool BroxScrew::IsNormalScrew() const {
    const TangleScrew* tangle = TangleScrew::Of(*this);
    return !tangle || tangle->IsMoveFullScrew();
}

// Without a current physics mechanic the answer is false, so no screw counts as free.
bool BroxScrew::CheckActive() const {
    const IPhysicMechanic* physics = IPhysicMechanic::Current();
    return isActiveVisualComboDash && physics && physics->CheckScrew(object.Position());
}

bool BroxScrew::CheckActiveOnScene() const {
    const IPhysicMechanic* physics = IPhysicMechanic::Current();
    return physics && physics->CheckActiveScrew(object.Position());
}

void BroxScrew::SetHoleOwn(HoleBlockBrox& hole) {
    HoleOwn = hole;
}

void BroxScrew::RemoveHoleOwn() {
    if (HoleOwn) HoleOwn->RemoveScrew();
    HoleOwn = nullptr;
}

void BroxScrew::RemoveSpecialAttribute(bool isRevive) {
    if (specialAddtribute) {
        specialAddtribute->RemoveSpecialAttribute();
        // IsStar reads currentType, so overwriting it would turn a star into an ordinary screw.
        if (isRevive && !IsStar()) currentType = TypeScrew::PlusCircle;
        specialAddtribute = nullptr;
    }
    // This runs even when there was no attribute. It walks a copy, because detaching a child
    // changes the list, and leaves only the model under the lift.
    for (Object* child : std::vector(rig.lift.Children())) {
        if (child != &rig.model.object) child->SetParent(nullptr);
    }
}

} // namespace game
