#include "modes/character/pet/pet_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "core/scene/prefab_storage.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/time.h"

namespace game {
namespace {

/// No faster than this, however far behind.
constexpr float kTopSpeed = 20;
/// The most a pet turns in a frame.
constexpr float kTurnStep = 10;
/// Squared lengths below this count as none, as the engine's vector equality says.
constexpr float kNone = 1e-10f;
/// Metres between the points tried on the way out from the owner to its spot.
constexpr float kProbeStep = 0.25f;
/// How near the mesh a point must lie to count as on the floor.
constexpr float kOnFloor = 0.2f;
/// How far the owner, whose body is thinner than a walker's, may stand off the mesh by a wall.
constexpr float kOwnerReach = 1;

/// How far the floor runs straight out from `from` along `offset`, up to the whole offset: the spot stops
/// short at a wall or the room's edge. Nothing when there is no mesh where `from` stands.
std::optional<Vec3> FloorReach(Vec3 from, Vec3 offset, int agentType) {
    const std::optional<Vec3> start = Navigation::SamplePosition(from, kOwnerReach, agentType);
    if (!start) return std::nullopt;
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(offset) / kProbeStep)));
    Vec3 reached = *start;
    for (int step = 1; step <= steps; ++step) {
        const std::optional<Vec3> point = Navigation::SamplePosition(
            *start + offset * (static_cast<float>(step) / steps), kOnFloor, agentType);
        if (!point) break;
        reached = *point;
    }
    return reached;
}

} // namespace

PetController::PetController()
    : animator(object.Get<Animator>()),
      navMeshAgent(object.Get<NavAgent>() ? *object.Get<NavAgent>() : object.Add<NavAgent>()) {}

PetController* PetController::Create(int id, Object* parent) {
    if (id == -1) return nullptr;
    const PrefabStorage* storage = PrefabStorage::Instance();
    const int pets = storage ? static_cast<int>(storage->Pets.size()) : 0;
    if (id < 0 || id >= pets || !storage->Pets[id].build) {
        static bool logged = false;
        if (!std::exchange(logged, true))
            LogWarning("There is no pet {} among {}; the figure has none", id, pets);
        return nullptr;
    }
    Object& made = Instantiate(storage->Pets[id], parent);
    PetController* pet = made.Get<PetController>();
    if (!pet) pet = &made.Add<PetController>();
    pet->SetId(id);
    return pet;
}

void PetController::OnCreate() {
    if (!navMeshAgent) return;
    navMeshAgent->SetUpdatePosition(false);
    navMeshAgent->SetUpdateRotation(false);
}

float PetController::Speed() const {
    const float ownSpeed = ownerSpeed ? ownerSpeed() : 0;
    return std::max(ownSpeed, speed);
}

void PetController::Init(Component& figure, std::function<float()> figureSpeed) {
    // The spot is taken from the figure given, which is not yet the owner.
    transPlayer = figure.object;
    object.SetPosition(PlaceOnFloor(GetOffsetPositionTowardOwner()));
    if (navMeshAgent) navMeshAgent->Warp(object.Position());
    owner = figure;
    ownerSpeed = std::move(figureSpeed);
    if (animator) animator->SetTrigger("Action");
}

Vec3 PetController::GetOffsetPositionTowardOwner() {
    if (offsetTimeCounter > 0) {
        offsetTimeCounter -= Time::Delta();
        return offsetLastPosition;
    }
    offsetTimeCounter = offsetTimeDelay;
    const Vec3 back = transPlayer ? -(transPlayer->Rotation() * Vec3(0, 0, 1)) : Vec3(0, 0, -1);
    float angle = Degrees(std::atan2(back.z, back.x));
    if (angle < 0) angle += 360;
    angle += static_cast<float>(Random::Shared().Range(-90, 90));
    Vec3 direction(std::cos(Radians(angle)), 0, std::sin(Radians(angle)));
    const float length = glm::length(direction);
    direction = length < 0.00001f ? Vec3(0) : direction / length;
    offsetLastPosition = direction * radiusBehindOwner;
    return offsetLastPosition;
}

Vec3 PetController::PlaceOnFloor(Vec3 offset) const {
    const Vec3 owner = transPlayer ? transPlayer->Position() : object.Position();
    const int agentType = navMeshAgent ? navMeshAgent->AgentTypeId() : Navigation::kAnyAgentType;
    const std::optional<Vec3> reach = FloorReach(owner, offset, agentType);
    if (!reach) return owner + offset;
    const auto flat = [owner](Vec3 point) { return glm::length(Vec2(point.x - owner.x, point.z - owner.z)); };
    if (flat(*reach) >= radiusBehindOwner / 2) return *reach;
    // Backed against a wall: the ends of the half circle, beside the owner, have more room.
    Vec3 best = *reach;
    const Vec3 right = transPlayer ? transPlayer->Rotation() * Vec3(1, 0, 0) : Vec3(1, 0, 0);
    const Vec3 side = glm::normalize(Vec3(right.x, 0, right.z)) * radiusBehindOwner;
    for (const Vec3 along : {side, -side})
        if (const std::optional<Vec3> other = FloorReach(owner, along, agentType);
            other && flat(*other) > flat(best))
            best = *other;
    return best;
}

void PetController::RotateFacing(Vec3 direction) {
    if (glm::dot(direction, direction) < kNone) return;
    const Quat wanted = glm::quatLookAtLH(glm::normalize(direction), Vec3(0, 1, 0));
    const Quat now = object.Rotation();
    const float dot = std::abs(glm::dot(now, wanted));
    if (dot > 0.999999f) {
        object.SetRotation(wanted);
        return;
    }
    const float angle = Degrees(2 * std::acos(std::min(dot, 1.0f)));
    object.SetRotation(angle <= kTurnStep ? wanted
                                          : glm::normalize(glm::slerp(now, wanted, kTurnStep / angle)));
}

void PetController::OnUpdate() {
    if (!owner || !transPlayer) return;
    target = PlaceOnFloor(GetOffsetPositionTowardOwner());
    if (!navMeshAgent) return;
    // Made before its room's mesh, it joins the floor as soon as the floor is there.
    if (!navMeshAgent->IsOnNavMesh() && navMeshAgent->Warp(target))
        object.SetPosition(navMeshAgent->NextPosition());
    navMeshAgent->SetDestination(target);
    // Its pace follows how far it is from its owner, but a spot on the owner's far side is reached too: a
    // pet whose way runs through its owner would otherwise slow to nothing inside it.
    const float distance = std::max(glm::distance(transPlayer->Position(), object.Position()),
                                    glm::distance(target, object.Position()));
    navMeshAgent->SetSpeed(std::min(Speed() * distance / (2 * radiusBehindOwner), kTopSpeed));
    const Vec3 next = navMeshAgent->NextPosition();
    const Vec3 step = next - object.Position();
    if (animator) animator->SetBool("Run", glm::dot(step, step) >= kNone);
    RotateFacing(step);
    object.SetPosition(next);
}

} // namespace game
