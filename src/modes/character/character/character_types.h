#pragma once

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace game {

NAMED_ENUM(Role, Baby, Daddy, Mommy, Grandpa, Grandma, Police, Sister, Cat, Dog, Duck, Chicken, Cock, Pig,
           Human, Sword, M16, Bat, Gatling, ShotGun, Sniper, Pistol, Bow, SMG, Vector);

/// The animator parameters of a figure, each named exactly as its member.
NAMED_ENUM(CharacterAction, Attack, Tremble, Victory, Run, Idle, Die, Action, Skill, Taunt, TauntOption,
           Jumping, Jump, IsTauntAfterAttack, RandomValue, Cry, Land, Lose);

/// The turn that makes an object's +z look along a direction, with y kept up.
inline Quat LookAlong(Vec3 direction) {
    return glm::quatLookAtLH(glm::normalize(direction), Vec3(0, 1, 0));
}

enum class ZombieState { Human, Transforming, GettingUp, Zombie };

/// Marks the object of a figure whose animator plays its attacks; it does nothing by itself.
class AttackAnimationController : public Component {};

/// A role with an amount, for content that counts figures by role.
struct CharacterProperty {
    Role role = Role::Baby;
    int amount = 0;

    CharacterProperty() = default;
    explicit CharacterProperty(Role role) : role(role) {}
};

struct CharacterPosition {
    float x = 0;
    float y = 0;
    float z = 0;

    CharacterPosition() = default;
    explicit CharacterPosition(Vec3 position) : x(position.x), y(position.y), z(position.z) {}
};

/// The animator's key for each parameter, hashed once on first use.
class CharacterAnimatorHashedKey {
public:
    static int ToAnimatorHashedKey(CharacterAction action);
    /// The same hash of any parameter name (FNV-1a, so that it is the same on every device).
    static int Hash(std::string_view name);
};

} // namespace game
