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
    videoIcon->SetActive(!IsFreeUseOpen(kFreeKey));
}

void FreezeButton::OnDisable() {
    CloseWindow();
}

void FreezeButton::Apply() {
    if (IsFreeUseOpen(kFreeKey)) {
        MarkFreeUseTaken(kFreeKey);
        StartWindow(kDurationSeconds);
        videoIcon->SetActive(true);
        return;
    }
    PellinoAdManager::ShowAdsReward(
        this, [this] { StartWindow(kDurationSeconds); }, kPlacement);
}

void FreezeButton::ApplyFree() {
    StartWindow(kDurationSeconds);
}

void FreezeButton::StartWindow(float duration) {
    if (!object.IsActiveInTree()) return;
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
        if (Animator* animator = figure->AliveAnimator()) animator->speed = 0;
        if (SkinChanger* skin = figure->SkinChanger()) skin->GetFreezeFX();
        frozen.emplace_back(figure);
    }
}

void FreezeButton::UnFreezeAllEnemies() {
    // Those thawed meanwhile, by a revive among others, only get their pace back. Those struck down meanwhile
    // stay as they fell, without their cone or their pace.
    for (const Ref<Character>& figure : frozen) {
        if (!figure) continue;
        if (!figure->IsAlive()) {
            figure->SetIsFreeze(false);
        } else if (figure->IsFreeze()) {
            figure->Unfreeze();
        } else if (Animator* animator = figure->AliveAnimator(); animator && animator->speed == 0) {
            animator->speed = 1;
        }
    }
    frozen.clear();
}

} // namespace game
