#pragma once

// Internal to engine/physics: what the 3D world's files share. Only they include Bullet.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_3d.h"

namespace engine {

/// Metres by which two world boxes are widened before they are judged apart.
constexpr float kBoxSpare = 0.01f;

inline btVector3 ToNative(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromNative(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// Pairs of colliders that do not touch, smaller address first.
std::set<std::pair<const Collider3D*, const Collider3D*>>& IgnoredPairs();

/// Whether the two colliders were told not to touch.
inline bool AreIgnoring(const Collider3D* a, const Collider3D* b) {
    const auto& pairs = IgnoredPairs();
    return !pairs.empty() && pairs.contains(std::minmax({a, b}));
}

namespace detail {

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

/// Keeps the simulation in step with the components, and reports what enters and leaves triggers.
class World3D final : btOverlapFilterCallback {
public:
    static World3D& Get();
    /// Whether the world has been made, which asking about it must not do.
    static bool Exists();

    /// Applies a change of components to the object's actor, which lasts while it has any.
    void Edit(Object& object, const std::function<void(Actor&)>& change);
    void Add(HingeJoint3D& hinge) { links.push_back({&hinge}); }
    void Remove(HingeJoint3D& hinge);

    /// Visits each actor that a query on these layers can find, each where its object now stands.
    template <class Visit>
    void ForEachSolid(LayerMask mask, QueryTriggers triggers, Visit&& visit) {
        for (Actor& actor : actors) {
            Refresh(actor);
            if (!actor.collider || !(mask & MaskOf(actor.object.Layer()))) continue;
            if (triggers == QueryTriggers::Ignore && actor.collider->isTrigger) continue;
            visit(actor);
        }
    }

    /// Visits the colliders that a mover on this layer runs into, each where its object now stands.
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

    /// The actor's box in the world, as it now stands.
    static void Bound(Actor& actor) {
        if (std::exchange(actor.boundsKnown, true)) return;
        actor.shape.getAabb(actor.native.getWorldTransform(), actor.low, actor.high);
    }

    /// Whether the probe, whose world box is `low` to `high`, touches the actor. Most pairs lie apart and
    /// their boxes say so cheaply, where the exact test makes and frees a collision algorithm each time.
    bool Touches(btCollisionObject& probe, const btVector3& low, const btVector3& high, Actor& actor);
    /// Hands each contact point between the probe and the actor to `result`.
    void Contacts(btCollisionObject& probe, Actor& actor, btCollisionWorld::ContactResultCallback& result) {
        simulation->world.contactPairTest(&probe, &actor.native, result);
    }

    int ActorCount() const { return static_cast<int>(actors.size()); }
    /// Null when the body is not simulated.
    Actor* Find(const Body3D* body);
    Actor* Find(const Collider3D* collider);
    /// Makes the actor anew at its next refresh, with the body's velocities as they are now.
    void Renew(Actor& actor);

    /// Makes the simulation anew, as a new run finds it. Only once every 3D component has gone.
    void Restart();

private:
    struct Link {
        HingeJoint3D* hinge;
        std::unique_ptr<btHingeConstraint> native;
        /// The limits given to the native one, in degrees; lower above upper for none.
        float lower = 1;
        float upper = 0;
    };

    /// Bullet's parts, made together; the solver keeps a seed of its own, so a run starts from new ones.
    struct Simulation {
        /// Bullet's pools of contact manifolds and pair algorithms hold 4,096 of each by default, 4.4 MiB
        /// made and touched when the world starts, while a round's few dozen bodies touch in a few hundred
        /// pairs at most. What the pools lack Bullet takes from the heap.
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
    };

    World3D();
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    void Withdraw(Actor& actor);
    void Cut(Link& link);
    /// Brings the actor up to date with its object and components: on every query, so the usual case of
    /// nothing to do is inline.
    void Refresh(Actor& actor) {
        if (std::exchange(actor.wasDynamic, actor.IsDynamic()) != actor.IsDynamic()) Withdraw(actor);
        const uint32_t version = actor.object.TransformVersion();
        if (std::exchange(actor.seenVersion, version) != version) Repose(actor);
        if (!actor.isInWorld) Insert(actor);
    }
    /// Puts the native body where the object now stands.
    void Repose(Actor& actor);
    /// Makes the native body's shape and mass anew and puts it in the world.
    void Insert(Actor& actor);
    void Refresh(Link& link);
    void Limit(Link& link);
    void Step();
    void ReportTriggers();

    std::unique_ptr<Simulation> simulation;
    std::list<Actor> actors;
    std::list<Link> links;
    std::vector<std::pair<int, Actor*>> moved;
};

} // namespace detail
} // namespace engine
