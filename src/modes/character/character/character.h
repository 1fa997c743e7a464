#pragma once

#include <functional>
#include <memory>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "modes/character/character/character_types.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController3D;
class NavAgent;
} // namespace engine

namespace game {

class Health;
class PerspectiveCamera;
class PetController;
class SkinChanger;
class RagdollController;
class RoleData;

/// Gives an animator the clips and transitions of one way of showing a figure.
using AnimatorSetup = std::function<void(Animator&)>;

/// A figure of the character mode: its role, its life flags, its animator and agent, and the events the
/// rest of the mode listens to. A new one is not alive until it is renewed or revived.
class Character : public Component {
public:
    Character() = default;

    // What the scene wires up; any may stay empty.

    Ref<Animator> aliveAnimator;
    Ref<Object> aliveCharacter;
    /// The body's collider; its radius and height size an agent made on demand.
    Ref<CharacterController3D> characterController;
    Ref<RagdollController> ragdollController;
    Ref<Object> scaleObject;
    Ref<Object> protectionBarrier;
    Ref<AudioSource> audioSource;
    Ref<PerspectiveCamera> perspectiveCamera;
    /// Optional: without one, the figure keeps the look its model has.
    Ref<game::SkinChanger> skinChanger;
    /// The object that draws the view cone.
    Ref<Object> fovMeshFilter;
    AnimatorSetup firstPersonAnimatorController;
    AnimatorSetup thirdPersonAnimatorController;
    Ref<Object> overSpeedFX;
    Ref<Object> smokeMovementFX;
    LayerMask fovBlockLayer = 0;
    float timeAttack = 0;
    /// The template the figure was made from: above 0, its skin changer leaves it the look its model has.
    int templateIndex = 0;
    float roleSpeed = 0;

    Event<> OnDoRole;
    Event<> OnRenew;
    Event<> OnRevive;

    static Event<Character&, Role>& OnRoleChanged();
    /// The character and its killer, which may be null.
    static Event<Character&, Character*>& OnDie();
    /// The killer and its victim; raised before the victim's death, even when it refuses to die.
    static Event<Character&, Character&>& OnKill();

    static constexpr int TotalAttackStyle = 3;
    static constexpr int TotalVictoryValue = 6;
    static int AtkSpeedHash();
    static int VictoryValueHash();

    // The life of a figure.

    virtual void Revive();
    /// `isResetCollector` has no effect.
    virtual void Renew(bool isResetCollector = false);
    /// One step of the role; nothing while dead or frozen.
    virtual void DoRoleAction();
    /// True when this call killed it.
    virtual bool Die(Character* killer);
    /// True when the victim died by it.
    bool Kill(Character& victim);
    void Unfreeze();
    void SetRole(Role value);
    /// Dresses the figure again through its skin changer, if it has one.
    void SetSkin();
    /// Gives the figure the pet of that id, -1 for none. A pet of another id is replaced; an id that no pet
    /// has leaves the figure without one.
    void InitPet(int id);
    void ShakeFOV();
    /// Does nothing: the camera rig switches the view.
    void SetPerspective(int /*perspective*/) {}

    // Properties.

    Role GetRole() const { return role; }
    LayerMask FOVBlockLayer() const { return fovBlockLayer; }
    float HearingRadius() const;
    float ScaleRatio() const { return scaleRatio; }
    void SetScaleRatio(float value) { scaleRatio = value; }
    float Size() const { return scaleRatio; }
    bool ContainScaleUpValue() const { return containScaleUpValue; }
    void SetContainScaleUpValue(bool value) { containScaleUpValue = value; }
    bool IsAlive() const { return isAlive; }
    void SetIsAlive(bool value) { isAlive = value; }
    bool IsFreeze() const { return isFreeze; }
    void SetIsFreeze(bool value) { isFreeze = value; }
    bool IsPlayer() const { return isPlayer; }
    /// Gives the animator the first-person set-up for the player and the third-person one otherwise.
    void SetIsPlayer(bool value);
    bool IsAttacking() const { return isAttacking; }
    void SetIsAttacking(bool value) { isAttacking = value; }
    /// The role speed, never below 0.
    float Speed() const { return std::max(roleSpeed, 0.0f); }
    bool CanMoveWhileAttack() const { return canMoveWhileAttack; }
    void SetCanMoveWhileAttack(bool value) { canMoveWhileAttack = value; }
    bool CanMove() const { return canMove; }
    /// Switches the agent with the flag, and stops the footsteps when there is no agent to switch.
    void SetCanMove(bool value);
    bool CanKill() const { return canKill; }
    /// Shakes the view cone and shows it exactly when the character may kill.
    void SetCanKill(bool value);
    bool CanDie() const { return canDie; }
    void SetCanDie(bool value) { canDie = value; }
    /// 0 while the character may not die.
    float CanDieRate();
    /// A rate of 0 makes it undying.
    void SetCanDieRate(float value);
    /// Made on first use, sized by the character controller.
    NavAgent& NavMeshAgent();
    /// The agent if one is stored; makes none.
    NavAgent* StoredNavMeshAgent() const;
    /// The Health beside the character, wired to it on first use; null when it has none.
    game::Health* Health();
    const std::shared_ptr<const RoleData>& DataRole() const { return dataRole; }
    void SetDataRole(std::shared_ptr<const RoleData> value) { dataRole = std::move(value); }
    Animator* AliveAnimator() const;
    Animator* CharacterAnimator() const { return AliveAnimator(); }
    Object* ScaleObject() const { return scaleObject.Get(); }
    Object* SmokeMovementFX() const { return smokeMovementFX.Get(); }
    game::SkinChanger* SkinChanger() const;
    game::PetController* PetController() const;

protected:
    void StopFootStep() const;

private:
    Routine ReviveNextFrame();
    void ShowCone(bool shown);
    void SetControllerEnabled(bool enabled);
    void StopAudioLoop();
    void SetRagdollOff();

    Role role = Role::Baby;
    std::shared_ptr<const RoleData> dataRole;
    Ref<NavAgent> navMeshAgent;
    Ref<game::PetController> petController;
    Ref<game::Health> health;
    float scaleRatio = 1;
    float canDieRate = 1;
    bool containScaleUpValue = false;
    bool isAlive = false;
    bool isFreeze = false;
    bool isPlayer = false;
    bool isAttacking = false;
    bool canMoveWhileAttack = false;
    bool canMove = false;
    bool canKill = true;
    bool canDie = true;
};

} // namespace game
