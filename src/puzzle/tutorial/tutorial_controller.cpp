/*
 * Points a hand at a place on the board and replaces it when the target changes. OnStart and
 * TutorialPullOut aim at the front of `listScrew`, while the two TutorialAction methods step
 * `currentPosIndex` through `holesList`. Both paths end in ShowHand, which needs the index to be
 * inside `holesList` even when the target is a screw.
 */
#include "puzzle/tutorial/tutorial_controller.h"

#include "core/events/event_broker.h"
#include "engine/animation/ambient.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/commands/screw.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"
#include "screens/tutorial/tutorial_point.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;

} // namespace

TutorialPointer::TutorialPointer(Vec3 worldPoint) : worldPoint(worldPoint), fader(object.Add<Group>()) {
    ring = AddChild<Image>(this, "ring", "fx/ring").Sized(170, 170).Colored(palette::kGold);
    ring->object.Add<Pulse>(0.15f, 0.9f);
    // It stays clear of the screw's head, whose colour the player should see.
    img = AddPointingHand(this, "img").At(54, -72).Turned(20);
    Ambient::Swing(TweenAnchored(img->rect, {16, -20}, 0.45f)).SetEase(Ease::InOutQuad);
}

void TutorialPointer::OnEnable() {
    fader.SetAlpha(0);
    FadeIn();
}

void TutorialPointer::OnLateUpdate() {
    if (const Camera* camera = Camera::Main()) At(WorldToCanvas(*camera, worldPoint));
}

void TutorialPointer::FadeIn() {
    TweenFade(fader, 1, kFadeSeconds);
}

void TutorialPointer::FadeOut() {
    KillTweens(object);
    TweenFade(fader, 0, kFadeSeconds).OnComplete([this] { object.Destroy(); });
}

TutorialController::TutorialController() {
    // Hud has index 1, so this canvas sorts at 1 * 10 + 1 = 11: in front of the Hud at 10 and
    // behind the Lobby at 20.
    object.Add<Canvas>(static_cast<int>(ScreenLayer::Hud) * kSortOrdersPerLayer + 1);
}

void TutorialController::OnStart() {
    EventBroker::Instance()->OnTutorialPullOut.Add(this, &TutorialController::TutorialPullOut);
    PointAtFirstScrew();
}

void TutorialController::TutorialPullOut(BroxScrew& screw) {
    std::erase(listScrew, &screw);
    // With A, B, C listed and the hand at A, pulling out B leaves the hand alone and the list as
    // A, C; pulling out A then moves it to C.
    if (listScrew.empty() || currentBroxScrew == &screw) PointAtFirstScrew();
}

void TutorialController::PointAtFirstScrew() {
    currentBroxScrew = listScrew.empty() ? nullptr : listScrew.front();
    ShowHand(currentBroxScrew ? &currentBroxScrew->object : nullptr);
}

void TutorialController::ShowHand(const Object* target) {
    // The old pointer is let go before it fades, since it destroys itself at the end and must not
    // be faded twice.
    if (tutorialPointer) std::exchange(tutorialPointer, nullptr)->FadeOut();
    if (target && currentPosIndex < holesList.size())
        tutorialPointer = AddChild<TutorialPointer>(this, "hand", target->Position());
}

void TutorialController::TutorialActionPullOut(Screw* screw) {
    currentScrew = screw;
    ShowHand(GetPos());
}

void TutorialController::TutorialActionPullIn(Object*, Object*) {
    ShowHand(GetPos());
}

Object* TutorialController::GetPos() {
    ++currentPosIndex;
    // The index may pass the end while the result stays at the last hole. With 3 holes the third
    // call makes the index 3 and returns hole 2, and ShowHand then adds no hand.
    return holesList.empty() ? nullptr : holesList[std::min(currentPosIndex, holesList.size() - 1)];
}

bool TutorialController::IsFollowingTutorial(const Object& checkingPos) const {
    return currentPosIndex < holesList.size() &&
           checkingPos.Position().x == holesList[currentPosIndex]->Position().x;
}

} // namespace game
