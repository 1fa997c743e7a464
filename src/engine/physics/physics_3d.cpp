#include "engine/physics/physics_3d.h"

#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <set>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d_sweep.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

/// Of each surface; two that touch resist rolling by the product.
constexpr float kRollingFriction = 0.3f;
/// Metres by which two world boxes are widened before they are judged apart.
constexpr float kBoxSpare = 0.01f;

btVector3 ToNative(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform PoseOf(const Object& object) {
    const Quat rotation = object.Rotation();
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToNative(object.Position()));
}

Vec3 FromNative(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider3D::Shape& shape) {
    if (shape.kind == Collider3D::Kind::Box) return std::make_unique<btBoxShape>(ToNative(shape.size / 2.0f));
    if (shape.kind == Collider3D::Kind::Sphere) return std::make_unique<btSphereShape>(shape.size.x / 2);
    const int along = static_cast<int>(shape.axis);
    const float radius = shape.size[(along + 1) % 3] / 2;
    const float between = std::max(shape.size[along] - 2 * radius, 0.0f);
    if (shape.axis == Collider3D::Axis::X) return std::make_unique<btCapsuleShapeX>(radius, between);
    if (shape.axis == Collider3D::Axis::Z) return std::make_unique<btCapsuleShapeZ>(radius, between);
    return std::make_unique<btCapsuleShape>(radius, between);
}

/// Pairs of colliders that do not touch, smaller address first.
std::set<std::pair<const Collider3D*, const Collider3D*>>& IgnoredPairs() {
    static auto* const pairs = new std::set<std::pair<const Collider3D*, const Collider3D*>>;
    return *pairs;
}

bool AreIgnoring(const Collider3D* a, const Collider3D* b) {
    const auto& pairs = IgnoredPairs();
    return !pairs.empty() && pairs.contains(std::minmax({a, b}));
}

int Depth(const Object& object) {
    int depth = 0;
    for (const Object* above = object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

/// One object as the simulation knows it: its collider, its body or both.
struct Actor {
    explicit Actor(Object& object) : object(object) { native.setUserPointer(this); }
    bool IsDynamic() const { return body && !body->IsKinematic(); }
    bool Detects() const { return !body || body->DetectCollisions(); }
    /// In the world as a dynamic body, and staying one.
    bool IsSimulated() const { return isInWorld && wasDynamic && IsDynamic(); }

    Object& object;
    Collider3D* collider = nullptr;
    Body3D* body = nullptr;
    std::unique_ptr<btCollisionShape> solid;
    btCompoundShape shape{false};
    btRigidBody native{0, nullptr, &shape};
    bool isInWorld = false;
    bool wasDynamic = false;
    /// The world box about its shape, while `boundsKnown`.
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};
    bool boundsKnown = false;
    uint32_t seenVersion = 0;
    std::vector<Ref<Collider3D>> inside; // Of a trigger.
};

Actor& ActorOf(const void* native) {
    return *static_cast<Actor*>(static_cast<const btCollisionObject*>(native)->getUserPointer());
}

} // namespace

namespace detail {

/// Keeps the simulation in step with the components.
class World3D final : btOverlapFilterCallback {
public:
    static World3D& Get() {
        static World3D* const instance = new World3D; // Never freed: components may outlast any static.
        return *instance;
    }

    /// Applies a change of components to the object's actor, which lasts while it has any.
    void Edit(Object& object, const std::function<void(Actor&)>& change) {
        auto actor =
            std::find_if(actors.begin(), actors.end(), [&](Actor& a) { return &a.object == &object; });
        if (actor == actors.end()) actor = actors.emplace(actors.end(), object);
        Withdraw(*actor);
        change(*actor);
        if (actor->body || actor->collider) return;
        for (Link& link : links) {
            if (link.native && (&link.native->getRigidBodyA() == &actor->native ||
                                &link.native->getRigidBodyB() == &actor->native)) {
                Cut(link);
            }
        }
        actors.erase(actor);
    }

    void Add(HingeJoint3D& hinge) { links.push_back({&hinge}); }

    void Remove(HingeJoint3D& hinge) {
        const auto link =
            std::find_if(links.begin(), links.end(), [&](Link& l) { return l.hinge == &hinge; });
        Cut(*link);
        links.erase(link);
    }

    /// The actors that a query on these layers can find, each where its object now stands.
    std::vector<Actor*> Solids(LayerMask mask, QueryTriggers triggers = QueryTriggers::Include) {
        std::vector<Actor*> found;
        ForEachSolid(mask, triggers, [&](Actor& actor) { found.push_back(&actor); });
        return found;
    }

    template <class Visit>
    void ForEachSolid(LayerMask mask, QueryTriggers triggers, Visit&& visit) {
        for (Actor& actor : actors) {
            Refresh(actor);
            if (!actor.collider || !(mask & MaskOf(actor.object.Layer()))) continue;
            if (triggers == QueryTriggers::Ignore && actor.collider->isTrigger) continue;
            visit(actor);
        }
    }

    /// The actor's box in the world, as it now stands.
    static void Bound(Actor& actor) {
        if (std::exchange(actor.boundsKnown, true)) return;
        actor.shape.getAabb(actor.native.getWorldTransform(), actor.low, actor.high);
    }

    /// Whether the probe, whose world box is `low` to `high`, touches the actor. Most pairs lie apart and
    /// their boxes say so cheaply, where the exact test makes and frees a collision algorithm each time.
    bool Touches(btCollisionObject& probe, const btVector3& low, const btVector3& high, Actor& actor) {
        // Each box holds its shape, margin included; the hair to spare keeps rounding from parting a pair
        // whose surfaces just meet.
        const btVector3 spare(kBoxSpare, kBoxSpare, kBoxSpare);
        Bound(actor);
        if (!TestAabbAgainstAabb2(low - spare, high + spare, actor.low, actor.high)) return false;
        struct Result : btCollisionWorld::ContactResultCallback {
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                isTouching |= point.getDistance() <= 0;
                return 0;
            }
            bool isTouching = false;
        } result;
        world.contactPairTest(&probe, &actor.native, result);
        return result.isTouching;
    }

    std::vector<Collider3D*> Overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                     QueryTriggers triggers = QueryTriggers::Include) {
        btCollisionObject probe;
        probe.setCollisionShape(&shape);
        probe.setWorldTransform(pose);
        btVector3 low, high;
        shape.getAabb(pose, low, high);
        std::vector<Collider3D*> found;
        for (Actor* actor : Solids(mask, triggers)) {
            if (Touches(probe, low, high, *actor)) found.push_back(actor->collider);
        }
        return found;
    }

    int ActorCount() const { return static_cast<int>(actors.size()); }

    /// Null when the body is not simulated.
    Actor* Find(const Body3D* body) {
        const auto actor =
            std::find_if(actors.begin(), actors.end(), [&](Actor& a) { return a.body == body; });
        return body && actor != actors.end() ? &*actor : nullptr;
    }

    Actor* Find(const Collider3D* collider) {
        const auto actor =
            std::find_if(actors.begin(), actors.end(), [&](Actor& a) { return a.collider == collider; });
        return collider && actor != actors.end() ? &*actor : nullptr;
    }

    /// Makes the actor anew at its next refresh, with the body's velocities as they are now.
    void Renew(Actor& actor) {
        if (actor.IsSimulated()) {
            actor.body->velocity = FromNative(actor.native.getLinearVelocity());
            actor.body->angularVelocity = FromNative(actor.native.getAngularVelocity());
        }
        Withdraw(actor);
    }

    /// The push that takes the probe out of the actor along the deepest contact, or zero.
    Vec3 PushOut(btCollisionObject& probe, Actor& actor) {
        struct Deepest : btCollisionWorld::ContactResultCallback {
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                if (point.getDistance() >= depth) return 0;
                depth = point.getDistance();
                // The normal points from the second object toward the first.
                out = first->getCollisionObject() == probe ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
                return 0;
            }
            const btCollisionObject* probe = nullptr;
            btScalar depth = 0;
            btVector3 out{0, 0, 0};
        } result;
        result.probe = &probe;
        world.contactPairTest(&probe, &actor.native, result);
        return FromNative(result.out * -result.depth);
    }

    /// The colliders that a mover on this layer runs into, each where its object now stands.
    template <class Visit>
    void ForEachObstacle(const Collider3D& mover, Visit&& visit) {
        for (Actor& actor : actors) {
            Refresh(actor);
            if (!actor.collider || actor.collider == &mover || actor.collider->isTrigger ||
                !actor.Detects() || !LayersCollide(mover.object.Layer(), actor.object.Layer()) ||
                AreIgnoring(&mover, actor.collider)) {
                continue;
            }
            visit(actor);
        }
    }

private:
    struct Link {
        HingeJoint3D* hinge;
        std::unique_ptr<btHingeConstraint> native;
        /// The limits given to the native one, in degrees; lower above upper for none.
        float lower = 1;
        float upper = 0;
    };

    World3D() {
        world.setGravity({0, -Physics2D::kGravity, 0});
        world.getPairCache()->setOverlapFilterCallback(this);
        AddSystem(Phase::PhysicsStep, [this] { Step(); });
    }

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const Actor& a = ActorOf(first->m_clientObject);
        const Actor& b = ActorOf(second->m_clientObject);
        return a.collider && b.collider && !a.collider->isTrigger && !b.collider->isTrigger &&
               (a.IsDynamic() || b.IsDynamic()) && a.Detects() && b.Detects() &&
               LayersCollide(a.object.Layer(), b.object.Layer()) && !AreIgnoring(a.collider, b.collider);
    }

    void Withdraw(Actor& actor) {
        if (std::exchange(actor.isInWorld, false)) world.removeRigidBody(&actor.native);
    }

    void Cut(Link& link) {
        if (link.native) world.removeConstraint(link.native.get());
        link.native.reset();
    }

    void Refresh(Actor& actor) {
        if (std::exchange(actor.wasDynamic, actor.IsDynamic()) != actor.IsDynamic()) Withdraw(actor);
        const uint32_t version = actor.object.TransformVersion();
        if (std::exchange(actor.seenVersion, version) != version) {
            actor.native.setCenterOfMassTransform(PoseOf(actor.object));
            actor.boundsKnown = false;
        }
        if (std::exchange(actor.isInWorld, true)) return;

        // A body without a collider still needs a size to turn with.
        const Collider3D::Shape shape = actor.collider
                                            ? actor.collider->shape
                                            : Collider3D::Shape{Collider3D::Kind::Sphere, Vec3(0.1f), {}};
        if (actor.solid) actor.shape.removeChildShape(actor.solid.get());
        actor.solid = MakeShape(shape);
        actor.boundsKnown = false;
        actor.shape.addChildShape(btTransform(btQuaternion::getIdentity(), ToNative(shape.center)),
                                  actor.solid.get());
        const float mass = actor.IsDynamic() ? actor.body->mass : 0;
        btVector3 inertia;
        actor.shape.calculateLocalInertia(mass, inertia);
        actor.native.setMassProps(mass, inertia);
        actor.native.updateInertiaTensor();
        actor.native.setLinearVelocity({0, 0, 0});
        actor.native.setAngularVelocity({0, 0, 0});
        // Round things come to rest: a capsule on the ground would otherwise rock for ever.
        actor.native.setRollingFriction(kRollingFriction);
        actor.native.setSpinningFriction(kRollingFriction);
        if (actor.IsDynamic()) {
            actor.native.setDamping(actor.body->drag, actor.body->angularDrag);
            actor.native.setLinearVelocity(ToNative(std::exchange(actor.body->velocity, Vec3(0))));
            actor.native.setAngularVelocity(ToNative(std::exchange(actor.body->angularVelocity, Vec3(0))));
        }
        world.addRigidBody(&actor.native);
        actor.native.forceActivationState(DISABLE_DEACTIVATION);
    }

    void Refresh(Link& link) {
        const HingeJoint3D& hinge = *link.hinge;
        if (link.native && ActorOf(&link.native->getRigidBodyB()).body == hinge.connectedBody.Get()) {
            Limit(link);
            return;
        }
        Cut(link);
        Actor* own = Find(hinge.object.Get<Body3D>());
        Actor* other = Find(hinge.connectedBody);
        if (!own || !other) return;
        const btTransform toOther = PoseOf(other->object).inverse() * PoseOf(own->object);
        const btVector3 pivot = ToNative(hinge.anchor * hinge.object.WorldScale());
        const btVector3 axis = ToNative(glm::normalize(hinge.axis));
        link.native = std::make_unique<btHingeConstraint>(own->native, other->native, pivot, toOther * pivot,
                                                          axis, toOther.getBasis() * axis);
        link.lower = 1;
        link.upper = 0;
        Limit(link);
        world.addConstraint(link.native.get(), true);
    }

    void Limit(Link& link) {
        const HingeJoint3D& hinge = *link.hinge;
        const float lower = hinge.useLimits ? hinge.lowerLimit : 1;
        const float upper = hinge.useLimits ? hinge.upperLimit : 0;
        if (lower == link.lower && upper == link.upper) return;
        link.lower = lower;
        link.upper = upper;
        link.native->setLimit(Radians(lower), Radians(upper));
    }

    void Step() {
        if (actors.empty()) return;
        for (Actor& actor : actors) Refresh(actor);
        for (Link& link : links) {
            Refresh(link);
            // The solver has no answer for a hinge between two bodies that cannot move.
            if (link.native) {
                link.native->setEnabled(link.native->getRigidBodyA().getInvMass() > 0 ||
                                        link.native->getRigidBodyB().getInvMass() > 0);
            }
        }
        world.stepSimulation(Time::kFixedStep, 0);
        // Holders first, so that placing a body does not move one placed before it.
        moved.clear();
        for (Actor& actor : actors) {
            if (actor.IsDynamic()) moved.emplace_back(Depth(actor.object), &actor);
        }
        std::ranges::stable_sort(moved, {}, &std::pair<int, Actor*>::first);
        for (const auto& [depth, actor] : moved) {
            const btVector3 position = actor->native.getCenterOfMassPosition();
            const btQuaternion rotation = actor->native.getOrientation();
            actor->object.SetPosition(FromNative(position));
            actor->object.SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
            actor->boundsKnown = false;
        }
        for (const auto& [depth, actor] : moved) actor->seenVersion = actor->object.TransformVersion();
        ReportTriggers();
    }

    void ReportTriggers() {
        struct Crossing {
            Ref<Collider3D> trigger;
            Ref<Collider3D> other;
            bool in;
        };
        std::vector<Crossing> crossings;
        for (Actor& trigger : actors) {
            if (!trigger.collider || !trigger.collider->isTrigger) continue;
            const std::vector<Ref<Collider3D>> before = std::exchange(trigger.inside, {});
            Bound(trigger);
            for (Actor& other : actors) {
                if (&other == &trigger || !other.collider || !(other.body || other.collider->IsMover()) ||
                    !other.Detects() || !LayersCollide(trigger.object.Layer(), other.object.Layer()) ||
                    !Touches(trigger.native, trigger.low, trigger.high, other)) {
                    continue;
                }
                trigger.inside.emplace_back(other.collider);
                if (std::find(before.begin(), before.end(), trigger.inside.back()) == before.end()) {
                    crossings.push_back({trigger.collider, other.collider, true});
                }
            }
            for (const Ref<Collider3D>& was : before) {
                if (was &&
                    std::find(trigger.inside.begin(), trigger.inside.end(), was) == trigger.inside.end()) {
                    crossings.push_back({trigger.collider, was, false});
                }
            }
        }
        for (const auto& [trigger, other, in] : crossings) {
            if (!trigger || !other) continue;
            (in ? trigger->onTriggerEnter : trigger->onTriggerExit).Raise(*other);
        }
    }

    /// Bullet's pools of contact manifolds and pair algorithms hold 4,096 of each by default, 4.4 MiB made
    /// and touched when the world starts, while a round's few dozen bodies touch in a few hundred pairs at
    /// most. What the pools lack Bullet takes from the heap.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::list<Actor> actors;
    std::list<Link> links;
    std::vector<std::pair<int, Actor*>> moved;
};

} // namespace detail

namespace {

using detail::World3D;

/// Asking how many bodies there are must not start a world that no level uses.
int actorCount = 0;

void Edit(Object& object, const std::function<void(Actor&)>& change) {
    World3D::Get().Edit(object, change);
    actorCount = World3D::Get().ActorCount();
}

} // namespace

Collider3D::~Collider3D() {
    std::erase_if(IgnoredPairs(),
                  [this](const auto& pair) { return pair.first == this || pair.second == this; });
}

void Collider3D::OnEnable() {
    Edit(object, [this](Actor& actor) { actor.collider = this; });
}

void Collider3D::OnDisable() {
    Edit(object, [](Actor& actor) { actor.collider = nullptr; });
}

void Body3D::OnEnable() {
    Edit(object, [this](Actor& actor) { actor.body = this; });
}

void Body3D::OnDisable() {
    Edit(object, [](Actor& actor) { actor.body = nullptr; });
}

Vec3 CapsuleCollider3D::SizeOf(float radius, float height, Axis axis) {
    Vec3 size(2 * radius);
    size[static_cast<int>(axis)] = std::max(height, 2 * radius);
    return size;
}

float CapsuleCollider3D::Radius() const {
    return shape.size[(static_cast<int>(shape.axis) + 1) % 3] / 2;
}

float CapsuleCollider3D::Height() const {
    return shape.size[static_cast<int>(shape.axis)];
}

Vec3 Body3D::Velocity() const {
    const auto* actor = World3D::Get().Find(this);
    return actor && actor->IsSimulated() ? FromNative(actor->native.getLinearVelocity()) : velocity;
}

void Body3D::SetVelocity(Vec3 metresPerSecond) {
    velocity = metresPerSecond;
    auto* actor = World3D::Get().Find(this);
    if (actor && actor->IsSimulated()) {
        actor->native.setLinearVelocity(ToNative(std::exchange(velocity, Vec3(0))));
    }
}

Vec3 Body3D::AngularVelocity() const {
    const auto* actor = World3D::Get().Find(this);
    return actor && actor->IsSimulated() ? FromNative(actor->native.getAngularVelocity()) : angularVelocity;
}

void Body3D::SetAngularVelocity(Vec3 radiansPerSecond) {
    angularVelocity = radiansPerSecond;
    auto* actor = World3D::Get().Find(this);
    if (actor && actor->IsSimulated()) {
        actor->native.setAngularVelocity(ToNative(std::exchange(angularVelocity, Vec3(0))));
    }
}

void Body3D::SetDrag(float value) {
    drag = std::clamp(value, 0.0f, 1.0f);
    if (auto* actor = World3D::Get().Find(this)) actor->native.setDamping(drag, angularDrag);
}

void Body3D::SetAngularDrag(float value) {
    angularDrag = std::clamp(value, 0.0f, 1.0f);
    if (auto* actor = World3D::Get().Find(this)) actor->native.setDamping(drag, angularDrag);
}

void Body3D::SetDetectCollisions(bool value) {
    if (std::exchange(detectCollisions, value) == value) return;
    if (auto* actor = World3D::Get().Find(this)) World3D::Get().Renew(*actor);
}

void HingeJoint3D::OnEnable() {
    World3D::Get().Add(*this);
}

void HingeJoint3D::OnDisable() {
    World3D::Get().Remove(*this);
}

Collider3D* Physics3D::Raycast(const Ray& ray, float distance, LayerMask mask) {
    const btTransform from(btQuaternion::getIdentity(), ToNative(ray.origin));
    const btTransform to(btQuaternion::getIdentity(),
                         ToNative(ray.origin + glm::normalize(ray.direction) * distance));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    for (Actor* actor : World3D::Get().Solids(mask)) {
        btCollisionWorld::rayTestSingle(from, to, &actor->native, &actor->shape,
                                        actor->native.getWorldTransform(), result);
    }
    return result.hasHit() ? ActorOf(result.m_collisionObject).collider : nullptr;
}

namespace {

using DVec3 = glm::dvec3;

/// Where a ray first enters a shape: the share of its length, and the surface's outward normal.
struct Entry {
    double along;
    DVec3 normal;
};

/// Into a ball of radius `radius` about `center`, from `from` along `span`; nothing from inside.
std::optional<Entry> EnterBall(DVec3 from, DVec3 span, DVec3 center, double radius) {
    const DVec3 off = from - center;
    const double a = glm::dot(span, span);
    const double b = glm::dot(off, span);
    const double c = glm::dot(off, off) - radius * radius;
    const double discriminant = b * b - a * c;
    if (c < 0 || b >= 0 || discriminant < 0) return std::nullopt;
    const double along = (-b - std::sqrt(discriminant)) / a;
    if (along > 1) return std::nullopt;
    return Entry{along, (off + span * along) / radius};
}

/// Into the capsule round the segment from `low` to `high`; nothing from inside.
std::optional<Entry> EnterCapsule(DVec3 from, DVec3 span, DVec3 low, DVec3 high, double radius) {
    const DVec3 axis = high - low;
    const double length = glm::length(axis);
    if (length <= 0) return EnterBall(from, span, low, radius);
    const DVec3 unit = axis / length;
    const DVec3 off = from - low;
    const double start = std::clamp(glm::dot(off, unit), 0.0, length);
    if (glm::distance(from, low + unit * start) < radius) return std::nullopt;
    // The side first: a ray that meets it there cannot have met an end before.
    const DVec3 across = off - unit * glm::dot(off, unit);
    const DVec3 spanAcross = span - unit * glm::dot(span, unit);
    const double a = glm::dot(spanAcross, spanAcross);
    const double b = glm::dot(across, spanAcross);
    const double discriminant = b * b - a * (glm::dot(across, across) - radius * radius);
    if (a > 0 && discriminant >= 0) {
        const double along = (-b - std::sqrt(discriminant)) / a;
        const double height = glm::dot(off + span * along, unit);
        if (along >= 0 && along <= 1 && height >= 0 && height <= length)
            return Entry{along, (across + spanAcross * along) / radius};
    }
    const std::optional<Entry> bottom = EnterBall(from, span, low, radius);
    const std::optional<Entry> top = EnterBall(from, span, high, radius);
    if (bottom && (!top || bottom->along <= top->along)) return bottom;
    return top;
}

/// Into the box of half sizes `half` about the origin; nothing from inside.
std::optional<Entry> EnterBox(DVec3 from, DVec3 span, DVec3 half) {
    double enter = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    DVec3 normal(0);
    for (int i = 0; i < 3; ++i) {
        if (span[i] == 0) {
            if (std::abs(from[i]) > half[i]) return std::nullopt;
            continue;
        }
        const double side = span[i] > 0 ? -1 : 1;
        const double near = (side * half[i] - from[i]) / span[i];
        const double far = (-side * half[i] - from[i]) / span[i];
        if (near > enter) {
            enter = near;
            normal = DVec3(0);
            normal[i] = side;
        }
        exit = std::min(exit, far);
    }
    if (enter > exit || enter < 0 || enter > 1) return std::nullopt;
    return Entry{enter, normal};
}

/// An actor's collider as it now stands, in the terms its shape's entry needs.
struct Placed {
    Collider3D::Kind kind = Collider3D::Kind::Box;
    DVec3 center{0};
    glm::dquat turn{1, 0, 0, 0};
    glm::dquat back{1, 0, 0, 0};
    /// Of a box.
    DVec3 half{0};
    /// The ends of a capsule's segment.
    DVec3 low{0};
    DVec3 high{0};
    /// Of a ball or a capsule.
    double radius = 0;
};

Placed Place(const Actor& actor) {
    const Collider3D::Shape& shape = actor.collider->shape;
    // The pose the object had when last refreshed, which is where it stands now.
    const btTransform& pose = actor.native.getWorldTransform();
    const btQuaternion rotation = pose.getRotation();
    Placed placed;
    placed.kind = shape.kind;
    placed.turn = glm::dquat(rotation.w(), rotation.x(), rotation.y(), rotation.z());
    placed.center = DVec3(FromNative(pose * ToNative(shape.center)));
    if (shape.kind == Collider3D::Kind::Sphere) {
        placed.radius = shape.size.x / 2.0;
    } else if (shape.kind == Collider3D::Kind::Capsule) {
        const int along = static_cast<int>(shape.axis);
        placed.radius = shape.size[(along + 1) % 3] / 2.0;
        DVec3 half(0);
        half[along] = std::max(shape.size[along] / 2.0 - placed.radius, 0.0);
        placed.low = placed.center - placed.turn * half;
        placed.high = placed.center + placed.turn * half;
    } else {
        placed.back = glm::inverse(placed.turn);
        placed.half = DVec3(shape.size) / 2.0;
    }
    return placed;
}

/// Where the ray from `from` along `span` enters the placed collider, worked out exactly for its shape.
std::optional<Entry> Enter(const Placed& placed, DVec3 from, DVec3 span) {
    if (placed.kind == Collider3D::Kind::Sphere) return EnterBall(from, span, placed.center, placed.radius);
    if (placed.kind == Collider3D::Kind::Capsule)
        return EnterCapsule(from, span, placed.low, placed.high, placed.radius);
    std::optional<Entry> entry =
        EnterBox(placed.back * (from - placed.center), placed.back * span, placed.half);
    if (entry) entry->normal = placed.turn * entry->normal;
    return entry;
}

/// Whether the ray from `from` to `to`, `distance` long, meets the actor nearer than `nearest`, which it
/// then becomes.
void TestRay(Actor& actor, const btVector3& from, const btVector3& to, float distance,
             std::optional<RaycastHit>& nearest) {
    // Most colliders are far from the ray, and their boxes say so cheaply.
    btVector3 side;
    btScalar reach = nearest ? nearest->distance / distance : 1;
    World3D::Bound(actor);
    if (!btRayAabb(from, to, actor.low, actor.high, reach, side)) return;

    const DVec3 start = DVec3(FromNative(from));
    const DVec3 span = DVec3(FromNative(to)) - start;
    const std::optional<Entry> entry = Enter(Place(actor), start, span);
    if (!entry) return;
    const float along = static_cast<float>(entry->along * distance);
    if (nearest && along >= nearest->distance) return;
    nearest = RaycastHit{actor.collider, Vec3(start + span * entry->along),
                         Vec3(glm::normalize(entry->normal)), along};
}

/// A collider within reach of the rays' common origin.
struct Target {
    Actor* actor;
    Placed placed;
    /// From the origin to the nearest point of its box: no ray meets it nearer.
    float boxDistance;
    /// Its place in the world's list, which settles a tie as a single ray's test does.
    int order;
    /// Seen from above, the rays that can meet its box lie between these two directions, turning from the
    /// first towards the second; while `sided` is false, any ray may.
    Vec2 firstSide{0};
    Vec2 lastSide{0};
    bool sided = false;
};

/// From `a` to `b`, seen from above: above 0 when b lies turned from a towards +z.
float Turn(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The directions from `origin` that pass over the box seen from above, widened by a little; none when the
/// origin stands over the box or the box takes up nearly half the view.
void Side(Target& target, Vec3 origin) {
    constexpr float kWiden = 1e-3f; // radians
    const Vec3 low = FromNative(target.actor->low);
    const Vec3 high = FromNative(target.actor->high);
    const Vec2 at(origin.x, origin.z);
    if (at.x > low.x - kBoxSpare && at.x < high.x + kBoxSpare && at.y > low.z - kBoxSpare &&
        at.y < high.z + kBoxSpare)
        return;
    const Vec2 middle = Vec2((low.x + high.x) / 2, (low.z + high.z) / 2) - at;
    const float reference = std::atan2(middle.y, middle.x);
    float least = 0;
    float most = 0;
    for (const Vec2 corner :
         {Vec2(low.x, low.z), Vec2(low.x, high.z), Vec2(high.x, low.z), Vec2(high.x, high.z)}) {
        const Vec2 by = corner - at;
        const float angle = std::atan2(Turn(middle, by), glm::dot(middle, by));
        least = std::min(least, angle);
        most = std::max(most, angle);
    }
    least -= kWiden;
    most += kWiden;
    if (most - least > 3.0f) return;
    target.firstSide = {std::cos(reference + least), std::sin(reference + least)};
    target.lastSide = {std::cos(reference + most), std::sin(reference + most)};
    target.sided = true;
}

} // namespace

std::optional<RaycastHit> Physics3D::Raycast(const Ray& ray, float distance, LayerMask mask,
                                             QueryTriggers triggers) {
    const float length = glm::length(ray.direction);
    if (!(distance > 0) || !(length > 0) || !std::isfinite(distance)) return std::nullopt;
    const btVector3 from = ToNative(ray.origin);
    const btVector3 to = ToNative(ray.origin + ray.direction / length * distance);
    std::optional<RaycastHit> nearest;
    World3D::Get().ForEachSolid(mask, triggers,
                                [&](Actor& actor) { TestRay(actor, from, to, distance, nearest); });
    return nearest;
}

void Physics3D::RaycastFrom(Vec3 origin, std::span<const Vec3> directions, float distance, LayerMask mask,
                            QueryTriggers triggers, std::span<std::optional<RaycastHit>> hits) {
    const size_t count = std::min(directions.size(), hits.size());
    for (size_t i = 0; i < count; ++i) hits[i].reset();
    if (!(distance > 0) || !std::isfinite(distance)) return;
    // Only what lies within reach of the origin, found and placed once for all the rays, nearest first, so
    // that a ray stops looking once what is left lies beyond what it has met.
    static std::vector<Target> near;
    near.clear();
    const btVector3 from = ToNative(origin);
    const btVector3 low = from - btVector3(distance, distance, distance);
    const btVector3 high = from + btVector3(distance, distance, distance);
    int order = 0;
    World3D::Get().ForEachSolid(mask, triggers, [&](Actor& actor) {
        World3D::Bound(actor);
        const int place = order++;
        if (!TestAabbAgainstAabb2(low, high, actor.low, actor.high)) return;
        const Vec3 closest = glm::clamp(origin, FromNative(actor.low), FromNative(actor.high));
        near.push_back({&actor, Place(actor), glm::distance(origin, closest), place});
        Side(near.back(), origin);
    });
    std::ranges::sort(near, [](const Target& a, const Target& b) {
        return a.boxDistance != b.boxDistance ? a.boxDistance < b.boxDistance : a.order < b.order;
    });
    for (size_t i = 0; i < count; ++i) {
        const float length = glm::length(directions[i]);
        if (!(length > 0)) continue;
        const btVector3 to = ToNative(origin + directions[i] / length * distance);
        const DVec3 start = DVec3(FromNative(from));
        const DVec3 span = DVec3(FromNative(to)) - start;
        std::optional<RaycastHit>& nearest = hits[i];
        int nearestOrder = 0;
        // Seen from above; a ray that looks nearly straight up or down is tested against every box.
        const Vec2 flat(directions[i].x / length, directions[i].z / length);
        const bool isFlat = glm::length(flat) > 0.01f;
        for (const Target& target : near) {
            // Beyond the nearest met, with a hair to spare lest rounding part two that meet at once.
            const float bound = nearest ? nearest->distance + kBoxSpare : distance;
            if (target.boxDistance > bound) break;
            if (isFlat && target.sided &&
                (Turn(target.firstSide, flat) < 0 || Turn(flat, target.lastSide) < 0))
                continue;
            btVector3 side;
            btScalar reach = std::min(bound / distance, 1.0f);
            if (!btRayAabb(from, to, target.actor->low, target.actor->high, reach, side)) continue;
            const std::optional<Entry> entry = Enter(target.placed, start, span);
            if (!entry) continue;
            const float along = static_cast<float>(entry->along * distance);
            // Of two met at the same distance, the one earlier in the list, as a single ray takes it.
            if (nearest &&
                (along > nearest->distance || (along == nearest->distance && target.order > nearestOrder))) {
                continue;
            }
            nearest = RaycastHit{target.actor->collider, Vec3(start + span * entry->along),
                                 Vec3(glm::normalize(entry->normal)), along};
            nearestOrder = target.order;
        }
    }
}

std::vector<Collider3D*> Physics3D::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                  QueryTriggers triggers) {
    btSphereShape sphere(radius);
    return World3D::Get().Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToNative(center)), mask,
                                  triggers);
}

bool Physics3D::CheckCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask) {
    if (from == to) return !OverlapSphere(from, radius, mask).empty();
    btCapsuleShape capsule(radius, glm::distance(from, to));
    const btTransform pose(shortestArcQuat({0, 1, 0}, ToNative(glm::normalize(to - from))),
                           ToNative((from + to) / 2.0f));
    return !World3D::Get().Overlap(capsule, pose, mask).empty();
}

void Physics3D::IgnoreCollision(const Collider3D& a, const Collider3D& b, bool ignore) {
    if (&a == &b) return;
    const std::pair<const Collider3D*, const Collider3D*> pair = std::minmax({&a, &b});
    if (ignore == IgnoredPairs().contains(pair)) return;
    if (ignore) {
        IgnoredPairs().insert(pair);
    } else {
        IgnoredPairs().erase(pair);
    }
    // The pair is judged again when the two meet anew.
    for (const Collider3D* collider : {&a, &b}) {
        if (auto* actor = World3D::Get().Find(collider)) World3D::Get().Renew(*actor);
    }
}

bool Physics3D::IsIgnoringCollision(const Collider3D& a, const Collider3D& b) {
    return AreIgnoring(&a, &b);
}

namespace detail {

std::optional<SweepHit> SweepCapsule(const Collider3D& mover, float radius, float height, Vec3 from,
                                     Vec3 direction, float distance) {
    if (!(distance > 0)) return std::nullopt;
    btCapsuleShape capsule(radius, std::max(height - 2 * radius, 0.0f));
    const btTransform start(btQuaternion::getIdentity(), ToNative(from));
    const btTransform end(btQuaternion::getIdentity(), ToNative(from + direction * distance));
    btVector3 low, high, endLow, endHigh;
    capsule.getAabb(start, low, high);
    capsule.getAabb(end, endLow, endHigh);
    low.setMin(endLow);
    high.setMax(endHigh);

    struct Nearest : btCollisionWorld::ConvexResultCallback {
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
            const btVector3 normal =
                normalInWorldSpace
                    ? hit.m_hitNormalLocal
                    : hit.m_hitCollisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
            if (normal.dot(direction) >= 0 || hit.m_hitFraction >= m_closestHitFraction)
                return m_closestHitFraction;
            m_closestHitFraction = hit.m_hitFraction;
            nearest = normal;
            return hit.m_hitFraction;
        }
        btVector3 direction{0, 0, 0};
        btVector3 nearest{0, 0, 0};
    };

    std::optional<SweepHit> found;
    btScalar reach = 1;
    World3D::Get().ForEachObstacle(mover, [&](Actor& actor) {
        World3D::Bound(actor);
        if (!TestAabbAgainstAabb2(low, high, actor.low, actor.high)) return;
        Nearest result;
        result.direction = ToNative(direction);
        result.m_closestHitFraction = reach;
        btCollisionWorld::objectQuerySingle(&capsule, start, end, &actor.native, &actor.shape,
                                            actor.native.getWorldTransform(), result, 0);
        if (result.m_closestHitFraction >= reach) return;
        reach = result.m_closestHitFraction;
        found = SweepHit{actor.collider, FromNative(result.nearest.safeNormalize()), reach * distance};
    });
    return found;
}

Vec3 PushOut(const Collider3D& mover, float radius, float height, Vec3 at) {
    btCapsuleShape capsule(radius, std::max(height - 2 * radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToNative(at)));
    btVector3 low, high;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), low, high);
    Vec3 push(0);
    World3D& world = World3D::Get();
    world.ForEachObstacle(mover, [&](Actor& actor) {
        World3D::Bound(actor);
        if (TestAabbAgainstAabb2(low, high, actor.low, actor.high)) push += world.PushOut(probe, actor);
    });
    return push;
}

} // namespace detail

int Physics3D::BodyCount() {
    return actorCount;
}

void Physics3D::StartWorld() {
    World3D::Get();
}

} // namespace engine
