/*
 * Drives the one real camera from two virtual ones. The mode decides which view is active, and
 * FollowView copies that view's place and lens to the camera on every late update, so slides only
 * need to move a view. Level and state events choose the view and the culling mask anew.
 */
#include "core/scene/camera_controller.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr Vec3 kViewPosition{0, 0, -10};
constexpr Vec3 kSlide{10, 0, 0};
// Width over height, 0.5625. One operand is a float because a division of whole numbers would give
// 0.
constexpr float kDesignAspect = 1080.0f / 1920;

} // namespace

// Members are initialised in the order of their declaration, so both views and the camera exist
// when the body calls SetCamModeChallenge, which uses all three.
CameraController::CameraController()
    : PerspectiveVCam(AddView("PerspectiveVCam")),
      OrthoVCam(AddView("OrthoVCam")),
      camera(object.CreateChild("camera").Add<engine::Camera>()) {
    camera.minAspect = kDesignAspect;
    SetCamModeChallenge(false);
}

VirtualCamera& CameraController::AddView(std::string name) {
    return object.CreateChild(std::move(name)).SetLocalPosition(kViewPosition).Add<VirtualCamera>();
}

void CameraController::OnStart() {
    // Both slides are measured from this one position, so repeated level changes cannot add up to
    // a drift.
    restPosition = PerspectiveVCam.object.Position();
    EventBroker::Instance()->OnFinishLoadLevel.Add(this, &CameraController::EnterIngameHandler);
    EventBroker::Instance()->OnEnterIngameState.Add(this, &CameraController::EnterIngameHandler);
    camera.cullingMask = lobbyMask;
}

void CameraController::OnLateUpdate() {
    FollowView();
}

void CameraController::FollowView() {
    const VirtualCamera& view = OrthoVCam.object.IsActive() ? OrthoVCam : PerspectiveVCam;
    camera.object.SetPosition(view.object.Position()).SetRotation(view.object.Rotation());
    camera.orthographic = view.orthographic;
    camera.orthographicSize = view.orthographicSize;
    camera.fieldOfView = view.fieldOfView;
}

void CameraController::EnterIngameHandler() {
    const GameManager& game = *GameManager::Instance();
    SetCamModeChallenge(game.GameMode() == GameMode::Daily);
    const bool isPlaying =
        game.CurrentGameState() == GameState::IN_GAME || game.CurrentGameState() == GameState::MID_GAME;
    camera.cullingMask = isPlaying ? ingameMask : lobbyMask;
}

void CameraController::SetCamModeChallenge(bool isModeChallenge) {
    OrthoVCam.object.SetActive(isModeChallenge);
    PerspectiveVCam.object.SetActive(!isModeChallenge);
    // Copies the newly chosen view at once, without waiting for the next late update.
    FollowView();
}

void CameraController::MoveOutLevel() {
    SlideTo(restPosition + kSlide);
}

void CameraController::MoveInLevel() {
    // Jumps to the far side before sliding: with a rest position at x = 0, the view starts at -10
    // and moves right to 0, while MoveOutLevel ends at 10.
    PerspectiveVCam.object.SetPosition(restPosition - kSlide);
    SlideTo(restPosition);
}

bool CameraController::IsSliding() const {
    return IsTweening(PerspectiveVCam.object);
}

void CameraController::SlideTo(Vec3 position) {
    // A slide that is still running has to go first, or two tweens would set the same position.
    KillTweens(PerspectiveVCam.object);
    TweenMove(PerspectiveVCam.object, position, kSlideSeconds).SetEase(Ease::InOutQuad).OnComplete([] {
        LogDebug("The camera has arrived");
    });
}

} // namespace game
