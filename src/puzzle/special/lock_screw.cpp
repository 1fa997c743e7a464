/*
 * Draws a hatch over a screw and flips it between open and shut. LockScrew passes each counted
 * move to AutomaticLock::UpdateStatusLock, which switches the blocker at once while a tween slides
 * the doors through SetFill. Selecting the hatch's own screw hides the hatch.
 */
#include "puzzle/special/lock_screw.h"

#include "core/sound/sound_manager.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/look/flat_looks.h"

namespace game {
namespace {

constexpr float kDoorWidth = 0.125f;
constexpr float kOpenFill = 0.08f;
/// How much of an open door still shows inside the frame.
constexpr float kShownWhenOpen = 0.27f;
constexpr float kDuration = 0.25f;

} // namespace

AutomaticLock::AutomaticLock(bool isOpen) : isUnlockScrew(isOpen), boxBlock(AddScrewBlocker(object)) {
    for (int side = 0; side < 2; ++side) {
        // The doors are centred at -0.0625 and 0.0625, and the second is the same picture turned
        // by half a circle.
        const float x = (side == 0 ? -kDoorWidth : kDoorWidth) / 2;
        meshDoor[side] = AddPicture(object, "Door", "board/hatch_door", kDoorWidth, {x, 0, 0});
        meshDoor[side]->object.SetLocalAngle(180.0f * static_cast<float>(side));
    }
    AddPicture(object, "Frame", "board/hatch_frame", 0.32f, {0, 0, -0.001f});
    boxBlock.SetEnabled(!isOpen);
    SetFill(isOpen ? kOpenFill : 0);
}

void AutomaticLock::SetDoorColor(Color color) {
    for (SpriteRenderer* door : meshDoor) door->color = color.Lighter(0.1f);
}

void AutomaticLock::SetFill(float amount) {
    // An amount of 0 shows the whole door and 0.08 shows 0.27 of it; halfway, 0.04 gives 0.635.
    for (SpriteRenderer* door : meshDoor)
        door->paint.fill.amount = Lerp(1.0f, kShownWhenOpen, amount / kOpenFill);
}

void AutomaticLock::UpdateStatusLock() {
    SoundManager& sound = *SoundManager::Instance();
    // Runs before the flag flips, so an open hatch plays the closing sound.
    isUnlockScrew ? sound.PlaySoundHatchClose() : sound.PlaySoundHatchOpen();
    isUnlockScrew = !isUnlockScrew;
    boxBlock.SetEnabled(!isUnlockScrew);
    const float to = isUnlockScrew ? kOpenFill : 0;
    // Stops a slide that is still running, or two tweens would set the doors in turn.
    KillTweens(this);
    TweenValue(this, kOpenFill - to, to, kDuration, [this](float amount) { SetFill(amount); });
}

LockScrew::LockScrew(BroxScrew& screw, bool isOpen)
    : SpecialAttribute(screw), automaticLock(object.CreateChild("Hatch").Add<AutomaticLock>(isOpen)) {
    automaticLock.SetDoorColor(screw.color);
}

void LockScrew::SetColor(const Palette&) {
    // Reads the screw's colour and not the palette, so the screw must have its new colour before
    // this call.
    automaticLock.SetDoorColor(baseScrew.color);
}

void LockScrew::OnSelected(BroxScrew& screw) {
    if (&screw == &baseScrew) automaticLock.HidenLock();
    // Needed for other screws too, as the base class turns their selection into counted moves.
    SpecialAttribute::OnSelected(screw);
}

} // namespace game
