#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/physics_3d_sweep.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {

/// Walks every controller that SimpleMove set going, on each physics step, in the order they were enabled.
class ControllerStepper {
public:
    static ControllerStepper& Get() {
        if (!instance) instance = new ControllerStepper; // Never freed: controllers may outlast statics.
        return *instance;
    }

    /// Without starting one.
    static void Forget(CharacterController3D& controller) {
        if (instance) instance->Remove(controller);
    }

    void Add(CharacterController3D& controller) { walkers.push_back(&controller); }
    void Remove(CharacterController3D& controller) { std::erase(walkers, &controller); }

private:
    ControllerStepper() {
        AddSystem(Phase::PhysicsStep, [this] {
            stepping = walkers;
            for (CharacterController3D* controller : stepping) {
                if (std::ranges::find(walkers, controller) != walkers.end()) controller->Step();
            }
        });
    }

    static inline ControllerStepper* instance = nullptr;
    std::vector<CharacterController3D*> walkers;
    std::vector<CharacterController3D*> stepping;
};

namespace {

constexpr int kSlides = 4;
constexpr int kPushes = 4;
/// Moves shorter than this are none.
constexpr float kLeast = 1e-5f;

Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

} // namespace

CharacterController3D::CharacterController3D(float radius, float height, Vec3 center)
    : Collider3D({Kind::Capsule, {2 * radius, std::max(height, 2 * radius), 2 * radius}, center}, true) {
    SetSlopeLimit(slopeLimit);
}

CharacterController3D::~CharacterController3D() {
    ControllerStepper::Forget(*this);
}

void CharacterController3D::SetSlopeLimit(float degrees) {
    slopeLimit = std::clamp(degrees, 0.0f, 90.0f);
    walkableNormalY = std::cos(Radians(slopeLimit)) - 1e-4f;
}

void CharacterController3D::OnEnable() {
    Collider3D::OnEnable();
    if (isWalking) ControllerStepper::Get().Add(*this);
}

void CharacterController3D::OnDisable() {
    ControllerStepper::Forget(*this);
    Collider3D::OnDisable();
}

CollisionFlags CharacterController3D::Move(Vec3 displacement) {
    const Vec3 from = object.Position();
    Displace(displacement);
    const float seconds = Time::Delta();
    velocity = seconds > 0 ? (object.Position() - from) / seconds : Vec3(0);
    return flags;
}

bool CharacterController3D::SimpleMove(Vec3 value) {
    walk = Level(value);
    if (!std::exchange(isWalking, true) && IsActiveAndEnabled()) ControllerStepper::Get().Add(*this);
    return IsGrounded();
}

void CharacterController3D::Step() {
    const float seconds = Time::kFixedStep;
    fallSpeed -= gravity * seconds;
    const Vec3 from = object.Position();
    Displace(walk * seconds + Vec3(0, fallSpeed * seconds, 0));
    velocity = (object.Position() - from) / seconds;
    if (flags.below || (flags.above && fallSpeed > 0)) fallSpeed = 0;
}

void CharacterController3D::Classify(Vec3 normal, CollisionFlags& met) const {
    if (normal.y >= walkableNormalY) {
        met.below = true;
    } else if (normal.y <= -walkableNormalY) {
        met.above = true;
    } else {
        met.sides = true;
    }
}

Vec3 CharacterController3D::Slide(Vec3 centre, Vec3 motion, bool level, CollisionFlags& met) const {
    const float radius = Radius();
    const float height = Height();
    for (int slide = 0; slide < kSlides; ++slide) {
        const float length = glm::length(motion);
        if (length < kLeast) break;
        const Vec3 direction = motion / length;
        const std::optional<detail::SweepHit> hit =
            detail::SweepCapsule(*this, radius, height, centre, direction, length);
        if (!hit) return centre + motion;
        const float travel = std::max(hit->distance - skinWidth, 0.0f);
        centre += direction * travel;
        Classify(hit->normal, met);
        // Along the surface met; a wall met while walking is as if upright, so it neither lifts nor sinks.
        Vec3 along = hit->normal;
        if (level && along.y < walkableNormalY && glm::length(Level(along)) > kLeast) {
            along = glm::normalize(Level(along));
        }
        motion = direction * (length - travel);
        motion -= glm::dot(motion, along) * along;
        // Not back the way it came: that would jitter in a corner.
        if (glm::dot(motion, direction) <= 0) break;
    }
    return centre;
}

CollisionFlags CharacterController3D::Displace(Vec3 displacement) {
    const Vec3 offset = object.Rotation() * Center();
    Vec3 centre = object.Position() + offset;
    // Out of whatever came into it since the last move.
    for (int push = 0; push < kPushes; ++push) {
        const Vec3 out = detail::PushOut(*this, Radius(), Height(), centre);
        if (glm::length(out) < kLeast) break;
        centre += out * (1 + 1e-3f) + glm::normalize(out) * skinWidth * 0.5f;
    }

    // Up by a step, so that a low ledge is walked onto; but where that ends on nothing walkable, as against a
    // higher ledge or a steep slope, as if it had not tried.
    const bool wasGrounded = flags.below;
    const bool mayStep =
        wasGrounded && displacement.y <= 0 && stepOffset > 0 && glm::length(Level(displacement)) > kLeast;
    CollisionFlags met;
    Vec3 end = Attempt(centre, displacement, mayStep, wasGrounded, met);
    if (mayStep && !met.below) {
        met = {};
        end = Attempt(centre, displacement, false, wasGrounded, met);
    }
    object.SetPosition(end - offset);
    flags = met;
    return flags;
}

Vec3 CharacterController3D::Attempt(Vec3 centre, Vec3 displacement, bool stepUp, bool wasGrounded,
                                    CollisionFlags& met) const {
    const float radius = Radius();
    const float height = Height();
    const float rise = std::max(displacement.y, 0.0f);
    const float fall = std::max(-displacement.y, 0.0f);

    float lifted = 0;
    if (stepUp) {
        const std::optional<detail::SweepHit> ceiling =
            detail::SweepCapsule(*this, radius, height, centre, {0, 1, 0}, stepOffset + skinWidth);
        lifted = ceiling ? std::max(ceiling->distance - skinWidth, 0.0f) : stepOffset;
        centre.y += lifted;
    }

    centre = Slide(centre, Level(displacement), true, met);
    if (rise > 0) centre = Slide(centre, {0, rise, 0}, false, met);

    // Down again by the step, and by the fall; while it stood and moves no higher, on to ground as low as a
    // step below.
    const float down = lifted + fall;
    const float reach = down + (wasGrounded && rise == 0 ? stepOffset : 0);
    if (reach <= 0) return centre;
    const std::optional<detail::SweepHit> ground =
        detail::SweepCapsule(*this, radius, height, centre, {0, -1, 0}, reach + skinWidth);
    if (ground && ground->normal.y >= walkableNormalY) {
        centre.y -= std::max(ground->distance - skinWidth, 0.0f);
        met.below = true;
    } else if (ground && ground->distance - skinWidth < down) {
        // Too steep to stand on: down along it for what is left of the way.
        const float travel = std::max(ground->distance - skinWidth, 0.0f);
        centre.y -= travel;
        Classify(ground->normal, met);
        centre = Slide(centre, {0, -(down - travel), 0}, false, met);
    } else {
        centre.y -= down;
    }
    return centre;
}

} // namespace engine
