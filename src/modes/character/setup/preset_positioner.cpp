/*
 * Moves a weapon between its hand and a scope pose under the camera with a per-frame routine that
 * also drives the field of view. OnCreate fills in the shared camera and settings and lists the
 * component, OnEnable applies the preset pose and notes the hand, and the scope moves rely on
 * both. The list lets ResetAllScopes reach every live positioner without a level having to know
 * its weapons.
 */
#include "modes/character/setup/preset_positioner.h"

#include <algorithm>
#include <vector>

#include "core/flow/game_manager.h"
#include "core/scene/camera_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "modes/character/setup/camera_config.h"

namespace game {
namespace {

std::vector<Ref<PresetPositioner>>& Positioners() {
    static std::vector<Ref<PresetPositioner>> all;
    return all;
}

} // namespace

void PresetPositioner::OnCreate() {
    if (!cameraConfig) cameraConfig = CameraConfig::Shared();
    if (const GameManager* manager = GameManager::Instance(); manager && manager->MainCamera()) {
        if (!mainCamera) mainCamera = &manager->MainCamera()->object;
        if (!zoomCamera) zoomCamera = &manager->MainCamera()->Camera();
    }
    // Entries whose component has gone are swept at each creation, so the list does not grow with
    // dead references.
    std::erase_if(Positioners(), [](const Ref<PresetPositioner>& p) { return !p; });
    Positioners().emplace_back(this);
}

void PresetPositioner::OnEnable() {
    // Without canSet the object keeps its pose, and the hand is not noted here either.
    if (!canSet) return;
    if (isLocally) {
        object.SetLocalPosition(presetPosition);
        object.SetLocalRotation(presetRotation);
    } else {
        object.SetPosition(presetPosition);
        object.SetRotation(presetRotation);
    }
    object.SetLocalScale(presetScale);
    // Whatever the object hangs under now is the hand that BackToHand returns it to.
    handParent = object.Parent();
}

void PresetPositioner::SetPosition() {
    // Read in the same space that OnEnable writes, local or world by isLocally; the scale is local
    // in both cases.
    presetPosition = isLocally ? object.LocalPosition() : object.Position();
    presetRotation = isLocally ? object.LocalRotation() : object.Rotation();
    presetScale = object.LocalScale();
}

void PresetPositioner::MoveToScope() {
    // A turn back halfway takes over from where the weapon is, rather than fight the other way.
    StopAllRoutines();
    StartRoutine(Transition(true));
}

void PresetPositioner::MoveOutScope() {
    StopAllRoutines();
    StartRoutine(Transition(false));
}

Routine PresetPositioner::Transition(bool toScope) {
    if (toScope) {
        // Keeping the world pose means the weapon does not jump when its parent changes; the blend
        // then starts from that pose in the new parent's space.
        if (mainCamera) object.SetParent(mainCamera.Get(), Keep::World);
    } else {
        BackToHand();
    }
    const Vec3 endPosition = toScope ? scopePosition : presetPosition;
    const Quat endRotation = toScope ? scopeRotation : presetRotation;
    const float fromFov = toScope ? kHandFieldOfView : kScopeFieldOfView;
    const float toFov = toScope ? kScopeFieldOfView : kHandFieldOfView;
    // Must be read after the change of parent, since the end pose is local to the new one.
    const Vec3 startPosition = object.LocalPosition();
    const Quat startRotation = object.LocalRotation();
    float elapsed = 0;
    co_await NextFrame();
    while (true) {
        elapsed += Time::Delta();
        // After 0.05 s of the 0.2 s, f is 0.25, and on the way in the field of view is 60 - 35 *
        // 0.25 = 51.25. The clamp keeps a long frame from overshooting.
        const float f = std::clamp(elapsed / kScopeSeconds, 0.0f, 1.0f);
        object.SetLocalPosition(glm::mix(startPosition, endPosition, f));
        object.SetLocalRotation(glm::slerp(startRotation, endRotation, f));
        SetFieldOfView(fromFov + (toFov - fromFov) * f);
        if (elapsed >= kScopeSeconds) break;
        co_await NextFrame();
    }
    object.SetLocalPosition(endPosition);
    object.SetLocalRotation(endRotation);
    SetFieldOfView(toFov);
    // The scope state changes only on arrival, so until then the look keeps its former
    // sensitivity.
    SetScopeState(toScope);
}

void PresetPositioner::Reset() {
    // A transition left running would overwrite the pose set below on its next frame.
    StopAllRoutines();
    BackToHand();
    object.SetLocalPosition(presetPosition);
    object.SetLocalRotation(presetRotation);
    SetFieldOfView(kHandFieldOfView);
    SetScopeState(false);
}

void PresetPositioner::ResetAllScopes() {
    for (const Ref<PresetPositioner>& positioner : Positioners()) {
        if (!positioner) continue;
        positioner->StopAllRoutines();
        // A positioner with a camera restores the view even when isScope is false, because a
        // transition stopped halfway has already changed the zoom.
        if (positioner->isScope || positioner->zoomCamera) positioner->SetFieldOfView(kHandFieldOfView);
        positioner->isScope = false;
        // A weapon in the scope hangs under the main camera, which outlives the level: it goes with it.
        if (positioner->mainCamera && positioner->object.Parent() == positioner->mainCamera.Get()) {
            positioner->object.Destroy();
        }
    }
    // Those of a level loaded meanwhile stay listed, for when it unloads in its turn; the gone are dropped.
    std::erase_if(Positioners(), [](const Ref<PresetPositioner>& p) { return !p; });
    if (const auto& config = CameraConfig::Shared()) config->SetScope(false);
}

void PresetPositioner::BackToHand() {
    if (handParent) object.SetParent(handParent.Get(), Keep::World);
}

void PresetPositioner::SetFieldOfView(float degrees) const {
    if (zoomCamera) zoomCamera->fieldOfView = degrees;
}

void PresetPositioner::SetScopeState(bool value) {
    isScope = value;
    if (cameraConfig) cameraConfig->SetScope(value);
}

} // namespace game
