/*
 * Adds up the player's kills as their events arrive and turns the sum into one praise in the late
 * update. It listens for kills from entering its state until leaving it.
 */
#include "modes/character/praise/congratulation_action.h"

#include "engine/scene/time.h"
#include "modes/character/character/character.h"
#include "modes/character/praise/congratulation.h"

namespace game {
namespace {

float FrameNumber() {
    return static_cast<float>(Time::Frame());
}

} // namespace

CongratulationAction::CongratulationAction(FSMState& owner, Congratulation& congratulation)
    : FSMAction(owner), congratulation(&congratulation) {}

void CongratulationAction::OnEnter() {
    FSMAction::OnEnter();
    Character::OnKill().Add(this, &CongratulationAction::OnPlayerKill);
}

void CongratulationAction::OnExit() {
    FSMAction::OnExit();
    Character::OnKill().Remove(this);
    if (congratulation) congratulation->Stop(true);
}

void CongratulationAction::OnPlayerKill(Character& killer, Character& /*victim*/) {
    if (!killer.IsPlayer()) return;
    if (frameCountOfLastKill == FrameNumber()) {
        ++currentFrameKill;
    } else {
        frameCountOfLastKill = FrameNumber();
        currentFrameKill = 1;
    }
}

void CongratulationAction::OnLateUpdate() {
    // The count is not cleared after a praise; the frame comparison keeps it from being praised
    // again. Three kills in frame 50 count 1, 2, 3 and give PlayMultiKill(3), while in frame 51
    // the stored frame no longer matches.
    if (currentFrameKill == 0 || frameCountOfLastKill != FrameNumber() || !congratulation) return;
    if (currentFrameKill == 1) {
        congratulation->PlaySingleKill();
    } else {
        congratulation->PlayMultiKill(currentFrameKill);
    }
}

} // namespace game
