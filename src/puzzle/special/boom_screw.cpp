/*
 * Puts a bomb on a screw and counts it down with the player's moves. BoomScrew is the attribute:
 * its updates light or put out the fuse, its counted moves go to BoomCountdown, and selecting its
 * own screw switches the countdown off. At zero BoomCountdown explodes and turns on its blocker,
 * and half a second later it loses the level and emits the event. Both classes read the state
 * through isBoomDone.
 */
#include "puzzle/special/boom_screw.h"

#include "core/events/event_broker.h"
#include "core/scene/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/ambient.h"
#include "engine/physics/collider_2d.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/look/board_effects.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr Color kWarningColor = Color::Hex(0xFF2D4B, 0);
/// The bomb lies between the screw and its plate.
constexpr Vec3 kBehindScrew{0, 0, 0.008f};

} // namespace

// Members are set in the order of their declaration, and objBoom has to come before the collar,
// fire and glow that hang from it. The badge and the blocker hang from the component's own object,
// so hiding the bomb does not touch them.
BoomCountdown::BoomCountdown(int moves)
    : timeCountdown(moves),
      objBoom(AddPicture(object, "Bomb", "board/bomb", 0.46f, kBehindScrew).object),
      collar(AddPicture(objBoom, "Collar", "board/ring", 0.25f)),
      objFire(AddPicture(objBoom, "Fire", "board/spark", 0.13f, {0.178f, 0.172f, -0.01f}).object),
      warning(AddPicture(objBoom, "Warning", "fx/glow", 0.6f, {0, 0, -0.001f})),
      txtTimer(AddCountBadge(object, moves)),
      colliderBlock(AddScrewBlocker(object)) {
    warning.color = kWarningColor;
    warning.object.SetActive(false);
    objFire.SetActive(false);
    colliderBlock.SetEnabled(false);
}

void BoomCountdown::SetMaterialComboDash(const BroxScrew& screw) {
    collar.color = screw.color.Lighter(0.5f);
}

void BoomCountdown::ActiveBoom(bool isOn) {
    // OnUpdate calls this again and again; without the test the tweens would restart each time.
    if (isOn == objFire.IsActive()) return;
    objFire.SetActive(isOn);
    KillTweens(objFire);
    if (!isOn) return;
    // A killed swing can stop at a size in between, so the scale starts again from 1.
    Ambient::Swing(TweenScale(objFire.SetLocalScale(1), 0.7f, 0.09f));
    Ambient::Loop(TweenTurn(objFire, {0, 0, 360}, 1.3f)).SetEase(Ease::Linear);
}

// From 3 the count goes to 2 with a pulse, to 1 with the lasting warning and to 0 with the
// explosion; a bomb that starts at 1 explodes without a warning. Once it is done, further moves
// change nothing, so it cannot explode twice.
void BoomCountdown::UpdateTimer(BroxScrew& screw) {
    if (isBoomDone()) return;
    txtTimer.text = std::to_string(--timeCountdown);
    KillTweens(objBoom);
    if (isBoomDone()) return Explode(screw);
    timeCountdown == 1 ? Warn() : Pulse();
}

void BoomCountdown::Pulse() {
    Sequence(objBoom)
        .Append(TweenScale(objBoom, 1.2f, 0.2f).SetEase(Ease::InOutQuart))
        .Append(TweenScale(objBoom, 1, 0.1f).SetEase(Ease::Linear))
        .Unscaled();
}

void BoomCountdown::Warn() {
    constexpr float kWide = 1.18f;
    constexpr float kNarrow = 0.94f;
    Sequence(objBoom)
        .Append(TweenScale(objBoom, {kWide, kNarrow, 1}, 0.25f).SetEase(Ease::Linear))
        .Append(TweenScale(objBoom, {kNarrow, kWide, 1}, 0.25f).SetEase(Ease::Linear))
        .SetLoops(kForever, LoopMode::BackAndForth);
    warning.object.SetActive(true);
    TweenValue(warning, 0.0f, 1.0f, 0.25f, [this](float alpha) {
        warning.color.a = alpha;
    }).SetLoops(kForever, LoopMode::BackAndForth);
}

void BoomCountdown::Explode(BroxScrew& screw) {
    colliderBlock.SetEnabled(true);
    SimplePool::Spawn(effects::Explosion(), object.Position());
    objBoom.SetActive(false);
    txtTimer.object.SetActive(false);
    SoundManager::Instance()->PlayBombSound();
    // Holds the screw by reference, so the screw must outlive the half second. The board is looked
    // up only when the delay is over, and may be gone by then.
    AfterUnscaled(0.5f, [&screw] {
        if (BroxController* board = BroxController::Instance()) board->Lose(ReasonLose::BOMB);
        EventBroker::Instance()->EmitBoomScrewActive(screw);
    });
}

// The countdown gets a child object, so that CancelCountdown can switch it off and leave the
// attribute itself on.
BoomScrew::BoomScrew(BroxScrew& screw, int moves)
    : SpecialAttribute(screw), boomCountdown(object.CreateChild("Countdown").Add<BoomCountdown>(moves)) {
    boomCountdown.SetMaterialComboDash(screw);
}

void BoomScrew::OnUpdate() {
    boomCountdown.ActiveBoom(!baseScrew.IsScrewInBlock && baseScrew.CheckActive());
}

void BoomScrew::OnSelected(BroxScrew& screw) {
    if (&screw == &baseScrew) boomCountdown.CancelCountdown();
    SpecialAttribute::OnSelected(screw);
}

void BoomScrew::OnCountedMove() {
    boomCountdown.UpdateTimer(baseScrew);
    if (boomCountdown.isBoomDone()) baseScrew.rig.model.object.SetActive(false);
}

// Shows the model that OnCountedMove hid; the count is left as it is.
void BoomScrew::ReviveBoomScrew() {
    baseScrew.rig.model.object.SetActive(true);
}

void BoomScrew::RemoveSpecialAttribute() {
    ReviveBoomScrew();
    SpecialAttribute::RemoveSpecialAttribute();
}

} // namespace game
