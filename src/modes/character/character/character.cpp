/*
 * Holds the life cycle of a figure, player or not: renewed for a round, frozen, killed, revived.
 * Damage arrives through the health component's event and goes to the killer's Kill, which
 * announces the kill and calls the victim's Die. Renew and Revive bring the figure back, and the
 * handlers that Health() adds to their events refill its health. Most parts, such as the agent,
 * cone, animator and skin, are optional and are tested before use.
 */
#include "modes/character/character/character.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "modes/character/character/health.h"
#include "modes/character/pet/pet_controller.h"
#include "modes/character/ragdoll/ragdoll_controller.h"
#include "modes/character/roles/role_data.h"
#include "modes/character/setup/nav_mesh_uti.h"
#include "modes/character/skins/skin_changer.h"
#include "modes/character/stats.h"

namespace game {

// One event serves all characters, so a listener tells them apart by the first argument. The same
// holds for OnDie and OnKill.
Event<Character&, Role>& Character::OnRoleChanged() {
    static Event<Character&, Role> event;
    return event;
}

Event<Character&, Character*>& Character::OnDie() {
    static Event<Character&, Character*> event;
    return event;
}

Event<Character&, Character&>& Character::OnKill() {
    static Event<Character&, Character&> event;
    return event;
}

int Character::AtkSpeedHash() {
    static const int hash = CharacterAnimatorHashedKey::Hash("AtkSpeed");
    return hash;
}

int Character::VictoryValueHash() {
    static const int hash = CharacterAnimatorHashedKey::Hash("VictoryValue");
    return hash;
}

Animator* Character::AliveAnimator() const {
    return aliveAnimator.Get();
}

// Needs isPlayer set beforehand, since the cone, the right to kill and the skin follow from it.
// The figure should already stand at its start, because SetCanMove warps the agent to wherever the
// object is. OnRenew comes last, so its handlers meet a living figure.
void Character::Renew(bool /*isResetCollector*/) {
    if (scaleObject) KillTweens(scaleObject.Get());
    containScaleUpValue = true;
    scaleRatio = 1;
    StopAudioLoop();
    if (isPlayer) SetControllerEnabled(true);
    if (aliveCharacter) aliveCharacter->SetActive(true);
    canDie = true;
    canDieRate = 1;
    SetCanMove(true);
    ShakeFOV();
    ShowCone(isPlayer);
    isAlive = true;
    isFreeze = false;
    canKill = isPlayer;
    canMoveWhileAttack = false;
    isAttacking = false;
    SetRagdollOff();
    if (skinChanger) skinChanger->Init(isPlayer);
    OnRenew.Raise();
}

void Character::Revive() {
    // Also drops a revival still waiting for its frame, so two calls in a row finish as one.
    StopAllRoutines();
    if (const GameManager* manager = GameManager::Instance()) {
        object.SetParent(manager->object.Parent(), Keep::World);
    }
    object.SetRotation(kNoRotation);
    SetControllerEnabled(true);
    StopAudioLoop();
    SetRagdollOff();
    StartRoutine(ReviveNextFrame());
    // Raised before the next-frame half has run: after a death, handlers still find isAlive false,
    // and the refill of health happens in that state.
    OnRevive.Raise();
}

Routine Character::ReviveNextFrame() {
    co_await NextFrame();
    if (aliveCharacter) aliveCharacter->SetActive(true);
    if (Animator* animator = AliveAnimator()) {
        animator->SetTrigger("Revive");
        const float level = static_cast<float>(GameManager::Stats().GetStat(Stats::Type::AtkSpeed));
        // Each level adds a quarter of a percent: level 40 gives 1 + 0.1 = 1.1.
        animator->SetFloat("AtkSpeed", 1 + 0.0025f * level);
    }
    if (skinChanger) skinChanger->InitSkill();
    canDie = true;
    SetCanMove(true);
    isAlive = true;
    isFreeze = false;
    isAttacking = false;
    if (Animator* animator = AliveAnimator()) animator->SetBool(EnumName(CharacterAction::Run), false);
}

bool Character::Die(Character* killer) {
    if (!canDie) return false;
    // Cleared before anything is raised, so a handler that kills this figure again gets false and
    // no second OnDie.
    canDie = false;
    ShakeFOV();
    ShowCone(false);
    canKill = false;
    SetCanMove(false);
    isAttacking = false;
    isAlive = false;
    SetControllerEnabled(false);
    OnDie().Raise(*this, killer);
    // Follows the event, so routines that handlers started on this character end too. A revival
    // has to be asked for later, or its next-frame half is lost.
    StopAllRoutines();
    if (isPlayer) StopFootStep();
    if (navMeshAgent && navMeshAgent->IsOnNavMesh()) navMeshAgent->SetStopped(true);
    return true;
}

bool Character::Kill(Character& victim) {
    if (!victim.IsAlive() || !victim.CanDie() || &victim == this) return false;
    // Listeners see the victim still alive here. The result is Die's own, so it is false if a
    // listener has made the victim unable to die.
    OnKill().Raise(*this, victim);
    return victim.Die(this);
}

void Character::DoRoleAction() {
    if (!isAlive || isFreeze) return;
    if (isPlayer) {
        if (game::Health* hp = Health(); hp && hp->MayHeal()) {
            const float before = hp->CurrentHealth();
            // Heals a tenth of full health per second: with a maximum of 200 and a step of 0.05 s,
            // 1 point. At full health nothing rises and OnHealed stays silent.
            const float after =
                std::clamp(before + hp->MaxHealth() * 0.1f * Time::Delta(), 0.0f, hp->MaxHealth());
            hp->SetCurrentHealth(after);
            if (after > before) hp->OnHealed.Raise(after - before);
        }
    }
    OnDoRole.Raise();
}

void Character::SetCanMove(bool value) {
    canMove = value;
    if (!value && aliveAnimator) aliveAnimator->SetBool(EnumName(CharacterAction::Run), false);
    // Comes before the check below, so a stop turns the agent off and takes the else branch, which
    // silences the footsteps. A figure without an agent goes there for either value.
    if (navMeshAgent) navMeshAgent->SetEnabled(value);
    if (navMeshAgent && navMeshAgent->IsActiveAndEnabled()) {
        if (navMeshAgent->IsOnNavMesh()) navMeshAgent->SetStopped(!value);
        navMeshAgent->SetUpdatePosition(value);
        // The object may have been moved while the agent was off; without the warp the agent could
        // resume from its old place.
        if (value) navMeshAgent->Warp(object.Position());
    } else {
        StopFootStep();
    }
}

void Character::SetIsPlayer(bool value) {
    isPlayer = value;
    const AnimatorSetup& setup = value ? firstPersonAnimatorController : thirdPersonAnimatorController;
    if (setup && aliveAnimator) setup(*aliveAnimator);
}

void Character::SetCanKill(bool value) {
    ShakeFOV();
    ShowCone(value);
    canKill = value;
}

// Brings the rate in line with canDie and stores it. Revive sets canDie alone, so a rate that was
// zeroed during death reads as 1 again afterwards.
float Character::CanDieRate() {
    if (!canDie) {
        canDieRate = 0;
        return 0;
    }
    if (canDieRate == 0) canDieRate = 1;
    return canDieRate;
}

void Character::SetCanDieRate(float value) {
    canDieRate = value;
    canDie = value != 0;
}

float Character::HearingRadius() const {
    // Grows with the figure: a role radius of 4 at scale 1.5 gives 6. Without role data it is a
    // flat 1.
    return dataRole ? dataRole->HearingRadius() * scaleRatio : 1;
}

NavAgent* Character::StoredNavMeshAgent() const {
    return navMeshAgent.Get();
}

// Creates the agent on first use, sized from the character controller if there is one.
// StoredNavMeshAgent only looks and may return null.
NavAgent& Character::NavMeshAgent() {
    if (navMeshAgent) return *navMeshAgent;
    NavAgent& agent = object.Add<NavAgent>(NavMeshUti::GetNavMeshAgentID("Humanoid").value_or(0));
    agent.SetAcceleration(50);
    agent.SetAngularSpeed(250);
    agent.SetRadius(characterController ? characterController->Radius() : 0.5f);
    agent.SetHeight(characterController ? characterController->Height() : 0.5f);
    navMeshAgent = &agent;
    return agent;
}

// The first call that finds the component also subscribes to it; while the reference holds, later
// calls return early and add no handler twice. Until that call, the component's OnDie does not
// reach Die through here.
game::Health* Character::Health() {
    if (health) return health.Get();
    game::Health* found = object.Get<game::Health>();
    if (!found) return nullptr;
    health = found;
    found->OnDie.Add(this, [this](Object* source) {
        // A source that is no character, a kill zone for one, still kills: with no killer.
        Character* killer = source ? source->GetInParents<Character>() : nullptr;
        if (killer) {
            killer->Kill(*this);
        } else {
            Die(nullptr);
        }
    });
    OnRenew.Add(this, [this] { health->Heal(health->MaxHealth()); });
    OnRevive.Add(this, [this] { health->Heal(health->MaxHealth()); });
    return found;
}

void Character::ShakeFOV() {
    if (!fovMeshFilter) return;
    // Finishes a punch still under way, so the new one starts from the cone's resting scale and
    // repeated shakes don't add up.
    CompleteTweens(fovMeshFilter.Get());
    PunchScale(*fovMeshFilter, {1, 0, 0.3f}, 0.5f, 5, 1);
}

void Character::Unfreeze() {
    isFreeze = false;
    if (navMeshAgent && navMeshAgent->IsOnNavMesh()) navMeshAgent->SetStopped(false);
    // Shows the cone whatever it was before the freeze; a caller that wants it hidden has to hide
    // it afterwards.
    ShowCone(true);
    if (aliveAnimator) aliveAnimator->speed = 1;
    if (skinChanger) skinChanger->GetUnfreezeFX();
}

void Character::SetSkin() {
    if (skinChanger) skinChanger->Init(isPlayer);
}

void Character::InitPet(int id) {
    // An id of -1 means no pet. Asking for 3 while pet 3 is held keeps it and only runs Init
    // again; asking for -1 destroys it.
    const bool replace = petController ? petController->Id() != id : id != -1;
    if (replace) {
        if (petController) petController->object.Destroy();
        petController = nullptr;
        // An id beyond the pet table gives no pet; Create says so once.
        if (id != -1) petController = game::PetController::Create(id);
    }
    if (!petController) return;
    // Passes a function and not a number, so the pet can read the speed as it is at that moment.
    petController->Init(*this, [this] { return Speed(); });
    petController->object.SetActive(object.IsActiveInTree());
}

game::SkinChanger* Character::SkinChanger() const {
    return skinChanger.Get();
}

game::PetController* Character::PetController() const {
    return petController.Get();
}

// Raises the event even when the role is unchanged.
void Character::SetRole(Role value) {
    role = value;
    OnRoleChanged().Raise(*this, value);
}

void Character::StopFootStep() const {
    if (SoundManager::Instantiated()) SoundManager::Instance()->StopFootStep();
}

void Character::ShowCone(bool shown) {
    if (fovMeshFilter) fovMeshFilter->SetActive(shown);
}

void Character::SetControllerEnabled(bool enabled) {
    if (characterController) characterController->SetEnabled(enabled);
}

void Character::StopAudioLoop() {
    if (audioSource) audioSource->loop = false;
}

void Character::SetRagdollOff() {
    if (ragdollController) ragdollController->SetRagdollActive(false);
}

} // namespace game
