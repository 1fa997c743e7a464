/*
 * Freezes the living enemies for a limited time, paid for by one stored free use and after that by
 * a rewarded video. Apply chooses the payment, StartWindow runs the timed routine, and CloseWindow
 * thaws, whether the time ran out or the button was disabled. The list of frozen figures joins the
 * two ends: only figures that this button froze are thawed by it.
 */
#include "modes/character/boosters/freeze_button.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene.h"
#include "modes/character/character/character.h"
#include "modes/character/skins/skin_changer.h"
#include "screens/kit/kit.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {

FreezeButton::FreezeButton() {
    Sized(kBoosterFaceSize);
    face = AddBoosterFace(this, "boosters/freeze", "FREEZE", palette::kNeutral);
    videoIcon = face.videoIcon;
}

void FreezeButton::OnCreate() {
    face.button->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        Apply();
    });
}

void FreezeButton::OnEnable() {
    // Read afresh from the preferences at each enabling, so the badge matches what is stored.
    face.ShowNextUse(IsFreeUseOpen(kFreeKey));
}

void FreezeButton::OnDisable() {
    CloseWindow();
}

void FreezeButton::Apply() {
    if (!IsRoundUndecided()) return;
    if (IsFreeUseOpen(kFreeKey)) {
        MarkFreeUseTaken(kFreeKey);
        StartWindow(kDurationSeconds);
        face.ShowNextUse(false);
        return;
    }
    PellinoAdManager::ShowAdsReward(
        this,
        [this] {
            // The round may have been decided while the video ran, so it is asked again here.
            if (IsRoundUndecided()) StartWindow(kDurationSeconds);
        },
        kPlacement);
}

void FreezeButton::ApplyFree() {
    StartWindow(kDurationSeconds);
}

void FreezeButton::StartWindow(float duration) {
    if (!object.IsActiveInTree()) return;
    // A second start replaces the running timer and does not add to it: with 3 s left, a new 10 s
    // window ends after 10 s, not 13. Figures still frozen are skipped by the new pass but stay
    // listed for the thaw.
    window.Stop();
    window = StartRoutine(OnApplyBooster(duration));
}

Routine FreezeButton::OnApplyBooster(float duration) {
    isWindowOpen = true;
    face.button->SetInteractable(false);
    FreezeAllEnemies();
    co_await Seconds(duration);
    CloseWindow();
}

void FreezeButton::CloseWindow() {
    // Reached from both the routine's end and OnDisable; the flag lets a window close only once.
    if (!isWindowOpen) return;
    isWindowOpen = false;
    UnFreezeAllEnemies();
    if (face.button) face.button->SetInteractable(true);
}

void FreezeButton::FreezeAllEnemies() {
    for (Character* figure : FindAll<Character>()) {
        // One already frozen by something else is that thing's to let go.
        if (figure->IsPlayer() || !figure->IsAlive() || figure->IsFreeze()) continue;
        figure->SetIsFreeze(true);
        if (NavAgent* agent = figure->StoredNavMeshAgent(); agent && agent->IsOnNavMesh())
            agent->SetStopped(true);
        // The thaw tests for this exact 0 to tell whether the pace is still to be given back.
        if (Animator* animator = figure->AliveAnimator()) animator->speed = 0;
        if (SkinChanger* skin = figure->SkinChanger()) skin->GetFreezeFX();
        frozen.push_back({figure, figure->fovMeshFilter && figure->fovMeshFilter->IsActive()});
    }
}

void FreezeButton::UnFreezeAllEnemies() {
    for (const Frozen& held : frozen) {
        Character* figure = held.figure.Get();
        // A figure destroyed during the window leaves an empty reference.
        if (!figure) continue;
        Animator* animator = figure->AliveAnimator();
        if (!figure->IsAlive()) {
            // One killed while it stood still stays where it fell, with no cone.
            figure->SetIsFreeze(false);
            if (animator) animator->speed = 1;
        } else if (figure->IsFreeze()) {
            figure->Unfreeze();
            // Thawing lights every cone; the hunted, who have none, keep theirs dark.
            if (figure->fovMeshFilter) figure->fovMeshFilter->SetActive(held.coneShown);
        } else if (animator && animator->speed == 0) {
            // Thawed meanwhile, by a revive among others: only its pace comes back.
            animator->speed = 1;
        }
    }
    frozen.clear();
}

} // namespace game
