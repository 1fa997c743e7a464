#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/prelude.h"
#include "modes/character/character/character_types.h"

namespace engine {
class Json;
}

namespace game {

NAMED_ENUM(Skill, NotSet, Sword, Riffle, Zombie, Bat, Shotgun, Handgun);

/// How a role moves and what it fights with; one kind below for each way of attacking.
class RoleData {
public:
    virtual ~RoleData() = default;

    std::vector<game::Skill> skill;
    float speed = 0;
    float turningSpeed = 0;
    float maxHP = 0;
    float ultiSpeed = 0;
    float hearingRadius = 0;
    std::vector<int> listIdWeaponRandom;

    const std::vector<game::Skill>& Skill() const { return skill; }
    float Speed() const { return speed; }
    float TurningSpeed() const { return turningSpeed; }
    float MaxHP() const { return maxHP; }
    float UltiSpeed() const { return ultiSpeed; }
    float HearingRadius() const { return hearingRadius; }
    /// Seconds between attacks.
    virtual float CoolDownInterval() const { return 0; }
};

/// Sees and strikes through a fan in front of it.
class ConeFOVData : public RoleData {
public:
    ConeFOVData() = default;
    ConeFOVData(float angle, float distance, int rays) : fov(angle), viewDistance(distance), rayCount(rays) {}

    float fov = 75; // degrees
    float viewDistance = 7;
    int rayCount = 50;
    float attackRangeScale = 1;
    float coolDownInterval = 0.5f;
    float damage = 27;

    float Fov() const { return fov; }
    void SetFov(float value) { fov = value; }
    float ViewDistance() const { return viewDistance; }
    void SetViewDistance(float value) { viewDistance = value; }
    int RayCount() const { return rayCount; }
    float AttackRangeScale() const { return attackRangeScale; }
    float Damage() const { return damage; }
    float CoolDownInterval() const override { return coolDownInterval; }
};

class RectangleFOVData : public RoleData {
public:
    Vec2 size{0};
    Vec2 attackRectRangeScale{1, 1};
    float coolDownInterval = 0.5f;

    Vec2 Size() const { return size; }
    Vec2 AttackRangeScale() const { return attackRectRangeScale; }
    float CoolDownInterval() const override { return coolDownInterval; }
};

class GunData : public RoleData {
public:
    float range = 50;
    int magazine = 10;
    float loadBulletSpeed = 0.5f;
    float damage = 10;
    float accuracy = 1;
    float coolDownInterval = 0.5f;
    bool fireWithScope = false;

    float Range() const { return range; }
    int Magazine() const { return magazine; }
    float LoadBulletSpeed() const { return loadBulletSpeed; }
    float Damage() const { return damage; }
    float Accuracy() const { return accuracy; }
    bool FireWithScope() const { return fireWithScope; }
    float CoolDownInterval() const override { return coolDownInterval; }
};

class ZombieRangeData : public RoleData {
public:
    float range = 50;
    float loadBulletSpeed = 0.5f;
    float damage = 10;
    float coolDownInterval = 0.5f;

    float Range() const { return range; }
    float LoadBulletSpeed() const { return loadBulletSpeed; }
    float Damage() const { return damage; }
    float CoolDownInterval() const override { return coolDownInterval; }
};

class EmptyData : public RoleData {};

/// A weapon's view alone, without a role.
struct ConeFOVWeaponData {
    ConeFOVWeaponData() = default;
    ConeFOVWeaponData(float angle, float distance, int rays)
        : fov(angle), viewDistance(distance), rayCount(rays) {}

    float fov = 75;
    float viewDistance = 7;
    int rayCount = 50;
    float attackRangeScale = 1;
};

struct RectangleFOVWeaponData {
    Vec2 size{0};
    Vec2 attackRectRangeScale{1, 1};
};

/// What a role looks like and holds: the figure's model, its weapon and its data.
struct RoleEntry {
    Role role = Role::Human;
    /// The figure's model, such as "character/police".
    std::string figure;
    /// The weapon's model, or empty.
    std::string weapon;
    std::shared_ptr<const RoleData> data;
};

/// The roles of tables/character_roles.json, read and checked when first asked for.
class RoleTable {
public:
    /// Throws ContentError naming the file and the place.
    static std::map<Role, RoleEntry> Parse(const Json& file);
    static const std::map<Role, RoleEntry>& All();
    /// Null for a role the table leaves out.
    static const RoleEntry* Find(Role role);
};

} // namespace game
