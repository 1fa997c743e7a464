#include "engine/physics/physics_3d.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <list>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

btVector3 ToNative(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform PoseOf(const Object& object) {
    const Quat rotation = object.Rotation();
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToNative(object.Position()));
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider3D::Shape& shape) {
    const float radius = shape.size.x / 2;
    if (shape.kind == Collider3D::Kind::Box) return std::make_unique<btBoxShape>(ToNative(shape.size / 2.0f));
    if (shape.kind == Collider3D::Kind::Sphere) return std::make_unique<btSphereShape>(radius);
    return std::make_unique<btCapsuleShape>(radius, std::max(shape.size.y - shape.size.x, 0.0f));
}

/// One object as the simulation knows it: its collider, its body or both.
struct Actor {
    explicit Actor(Object& object) : object(object) { native.setUserPointer(this); }
    bool IsDynamic() const { return body && !body->IsKinematic(); }

    Object& object;
    Collider3D* collider = nullptr;
    Body3D* body = nullptr;
    std::unique_ptr<btCollisionShape> solid;
    btCompoundShape shape{false};
    btRigidBody native{0, nullptr, &shape};
    bool isInWorld = false;
    bool wasDynamic = false;
    uint32_t seenVersion = 0;
    std::vector<Ref<Collider3D>> inside; // Of a trigger.
};

Actor& ActorOf(const void* native) {
    return *static_cast<Actor*>(static_cast<const btCollisionObject*>(native)->getUserPointer());
}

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
        for (Actor& actor : actors) {
            Refresh(actor);
            if (!actor.collider || !(mask & MaskOf(actor.object.Layer()))) continue;
            if (triggers == QueryTriggers::Ignore && actor.collider->isTrigger) continue;
            found.push_back(&actor);
        }
        return found;
    }

    bool Touches(btCollisionObject& probe, Actor& actor) {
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
        std::vector<Collider3D*> found;
        for (Actor* actor : Solids(mask, triggers)) {
            if (Touches(probe, *actor)) found.push_back(actor->collider);
        }
        return found;
    }

    int ActorCount() const { return static_cast<int>(actors.size()); }

private:
    struct Link {
        HingeJoint3D* hinge;
        std::unique_ptr<btHingeConstraint> native;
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
               (a.IsDynamic() || b.IsDynamic()) && LayersCollide(a.object.Layer(), b.object.Layer());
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
        }
        if (std::exchange(actor.isInWorld, true)) return;

        // A body without a collider still needs a size to turn with.
        const Collider3D::Shape shape = actor.collider
                                            ? actor.collider->shape
                                            : Collider3D::Shape{Collider3D::Kind::Sphere, Vec3(0.1f), {}};
        if (actor.solid) actor.shape.removeChildShape(actor.solid.get());
        actor.solid = MakeShape(shape);
        actor.shape.addChildShape(btTransform(btQuaternion::getIdentity(), ToNative(shape.center)),
                                  actor.solid.get());
        const float mass = actor.IsDynamic() ? actor.body->mass : 0;
        btVector3 inertia;
        actor.shape.calculateLocalInertia(mass, inertia);
        actor.native.setMassProps(mass, inertia);
        actor.native.updateInertiaTensor();
        actor.native.setLinearVelocity({0, 0, 0});
        actor.native.setAngularVelocity({0, 0, 0});
        world.addRigidBody(&actor.native);
        actor.native.forceActivationState(DISABLE_DEACTIVATION);
    }

    Actor* Find(const Body3D* body) {
        const auto actor =
            std::find_if(actors.begin(), actors.end(), [&](Actor& a) { return a.body == body; });
        return body && actor != actors.end() ? &*actor : nullptr;
    }

    void Refresh(Link& link) {
        const HingeJoint3D& hinge = *link.hinge;
        if (link.native && ActorOf(&link.native->getRigidBodyB()).body == hinge.connectedBody.Get()) return;
        Cut(link);
        Actor* own = Find(hinge.object.Get<Body3D>());
        Actor* other = Find(hinge.connectedBody);
        if (!own || !other) return;
        const btTransform toOther = PoseOf(other->object).inverse() * PoseOf(own->object);
        const btVector3 pivot = ToNative(hinge.anchor * hinge.object.WorldScale());
        const btVector3 axis = ToNative(glm::normalize(hinge.axis));
        link.native = std::make_unique<btHingeConstraint>(own->native, other->native, pivot, toOther * pivot,
                                                          axis, toOther.getBasis() * axis);
        world.addConstraint(link.native.get(), true);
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
        for (Actor& actor : actors) {
            if (!actor.IsDynamic()) continue;
            const btVector3 position = actor.native.getCenterOfMassPosition();
            const btQuaternion rotation = actor.native.getOrientation();
            actor.object.SetPosition({position.x(), position.y(), position.z()});
            actor.object.SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
            actor.seenVersion = actor.object.TransformVersion();
        }
        ReportTriggers();
    }

    void ReportTriggers() {
        std::vector<std::pair<Ref<Collider3D>, Ref<Collider3D>>> entries;
        for (Actor& trigger : actors) {
            if (!trigger.collider || !trigger.collider->isTrigger) continue;
            const std::vector<Ref<Collider3D>> before = std::exchange(trigger.inside, {});
            for (Actor& other : actors) {
                if (&other == &trigger || !other.body || !other.collider ||
                    !LayersCollide(trigger.object.Layer(), other.object.Layer()) ||
                    !Touches(trigger.native, other)) {
                    continue;
                }
                trigger.inside.emplace_back(other.collider);
                if (std::find(before.begin(), before.end(), other.collider) == before.end()) {
                    entries.emplace_back(trigger.collider, other.collider);
                }
            }
        }
        for (const auto& [trigger, other] : entries) {
            if (trigger && other) trigger->onTriggerEnter.Raise(*other);
        }
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::list<Actor> actors;
    std::list<Link> links;
};

/// Asking how many bodies there are must not start a world that no level uses.
int actorCount = 0;

void Edit(Object& object, const std::function<void(Actor&)>& change) {
    World3D::Get().Edit(object, change);
    actorCount = World3D::Get().ActorCount();
}

} // namespace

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

std::optional<RaycastHit> Physics3D::Raycast(const Ray& ray, float distance, LayerMask mask,
                                             QueryTriggers triggers) {
    const float length = glm::length(ray.direction);
    if (!(distance > 0) || !(length > 0) || !std::isfinite(distance)) return std::nullopt;
    const btVector3 from = ToNative(ray.origin);
    const btVector3 to = ToNative(ray.origin + ray.direction / length * distance);
    std::optional<RaycastHit> nearest;
    for (Actor* actor : World3D::Get().Solids(mask, triggers)) {
        // Most colliders are far from the ray, and their boxes say so cheaply.
        btVector3 low, high, side;
        btScalar reach = nearest ? nearest->distance / distance : 1;
        actor->shape.getAabb(actor->native.getWorldTransform(), low, high);
        if (!btRayAabb(from, to, low, high, reach, side)) continue;

        btCollisionWorld::ClosestRayResultCallback result(from, to);
        // Each of the two casts is exact for its own shapes: the other rounds a box's edges, or misses a
        // capsule's side by millimetres.
        result.m_flags |= actor->collider->shape.kind == Collider3D::Kind::Box
                              ? btTriangleRaycastCallback::kF_UseSubSimplexConvexCastRaytest
                              : btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &actor->native,
                                        &actor->shape, actor->native.getWorldTransform(), result);
        if (!result.hasHit()) continue;
        const float along = result.m_closestHitFraction * distance;
        if (nearest && along >= nearest->distance) continue;
        const btVector3 point = result.m_hitPointWorld;
        const btVector3 normal = result.m_hitNormalWorld.safeNormalize();
        nearest = RaycastHit{
            actor->collider, {point.x(), point.y(), point.z()}, {normal.x(), normal.y(), normal.z()}, along};
    }
    return nearest;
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

int Physics3D::BodyCount() {
    return actorCount;
}

} // namespace engine
