/*
 * Keeps a Bullet world in line with the 3D components, with one actor for each object that has an
 * enabled body or collider. Enabling and disabling go through Edit, which changes an actor while
 * it is out of the world, and Insert sets it up anew. Step refreshes actors and hinges, advances
 * the simulation, writes the poses of dynamic actors back to their objects and then reports what
 * crossed the triggers. Velocities wait in the component until the actor is simulated and live in
 * the native body from then on.
 */
#include "engine/physics/world_3d.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "engine/scene/frame.h"

namespace engine {
namespace {

/// Of each surface; two that touch resist rolling by the product.
constexpr float kRollingFriction = 0.3f;

// Bullet takes half sizes for a box, and for a capsule the radius and the distance between the
// centres of its round ends. A size of (1, 3, 1) along Y gives a radius of 0.5 and a distance of
// 2; a length below the diameter gives 0, which is a ball.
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

int Depth(const Object& object) {
    int depth = 0;
    for (const Object* above = object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

detail::Actor& ActorOf(const void* native) {
    return *static_cast<detail::Actor*>(static_cast<const btCollisionObject*>(native)->getUserPointer());
}

detail::World3D* instance = nullptr;

/// Asking how many bodies there are must not start a world that no level uses.
int actorCount = 0;

void Edit(Object& object, const std::function<void(detail::Actor&)>& change) {
    detail::World3D::Get().Edit(object, change);
    // Taken again after each change, since the count can fall as well as rise: Edit erases an
    // actor that has lost both body and collider.
    actorCount = detail::World3D::Get().ActorCount();
}

btTransform PoseOf(const Object& object) {
    const Quat rotation = object.Rotation();
    // Bullet's quaternion puts w last and the engine's puts it first; Step turns the order round
    // again when it writes poses.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToNative(object.Position()));
}

} // namespace

std::set<std::pair<const Collider3D*, const Collider3D*>>& IgnoredPairs() {
    // Never freed, because a collider destroyed late in the shutdown still removes its pairs from
    // it.
    static auto* const pairs = new std::set<std::pair<const Collider3D*, const Collider3D*>>;
    return *pairs;
}

namespace detail {

World3D& World3D::Get() {
    if (!instance) instance = new World3D; // Never freed: components may outlast any static.
    return *instance;
}

bool World3D::Exists() {
    return instance;
}

World3D::World3D() {
    Restart();
    AddSystem(Phase::PhysicsStep, [this] { Step(); });
}

void World3D::Restart() {
    // The world holds bare pointers to bodies and constraints that the lists own, so everything is
    // taken out before either goes. When the constructor calls this, both lists are empty and the
    // missing `simulation` is not touched.
    for (Actor& actor : actors) Withdraw(actor);
    for (Link& link : links) Cut(link);
    actors.clear();
    links.clear();
    IgnoredPairs().clear();
    actorCount = 0;
    simulation = std::make_unique<Simulation>();
    simulation->world.setGravity({0, -Physics3D::kGravity, 0});
    simulation->world.getPairCache()->setOverlapFilterCallback(this);
}

// Finds or makes the object's actor, takes it out of the world, applies the change, and erases the
// actor if it has neither body nor collider left.
void World3D::Edit(Object& object, const std::function<void(Actor&)>& change) {
    auto actor = std::find_if(actors.begin(), actors.end(), [&](Actor& a) { return &a.object == &object; });
    if (actor == actors.end()) actor = actors.emplace(actors.end(), object);
    Withdraw(*actor);
    change(*actor);
    if (actor->body || actor->collider) return;
    // A constraint refers to the native bodies on both its sides, so it must go before the actor
    // does. The link itself stays, and Refresh gives it a new constraint once both bodies can be
    // found.
    for (Link& link : links) {
        if (link.native && (&link.native->getRigidBodyA() == &actor->native ||
                            &link.native->getRigidBodyB() == &actor->native)) {
            Cut(link);
        }
    }
    actors.erase(actor);
}

void World3D::Remove(HingeJoint3D& hinge) {
    const auto link = std::find_if(links.begin(), links.end(), [&](Link& l) { return l.hinge == &hinge; });
    Cut(*link);
    links.erase(link);
}

bool World3D::Touches(btCollisionObject& probe, const btVector3& low, const btVector3& high, Actor& actor) {
    // Each box holds its shape, margin included; the hair to spare keeps rounding from parting a pair
    // whose surfaces just meet.
    const btVector3 spare(kBoxSpare, kBoxSpare, kBoxSpare);
    // The boxes are compared first, as they rule out distant pairs at far less cost than the exact
    // test.
    Bound(actor);
    if (!TestAabbAgainstAabb2(low - spare, high + spare, actor.low, actor.high)) return false;
    struct Result : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet also reports points where the surfaces are still slightly apart, with a
            // positive distance; those do not count, while an exact meeting at 0 does.
            isTouching |= point.getDistance() <= 0;
            return 0;
        }
        bool isTouching = false;
    } result;
    Contacts(probe, actor, result);
    return result.isTouching;
}

Actor* World3D::Find(const Body3D* body) {
    const auto actor = std::find_if(actors.begin(), actors.end(), [&](Actor& a) { return a.body == body; });
    // Null is refused here because the search would match the first actor that has no body.
    return body && actor != actors.end() ? &*actor : nullptr;
}

Actor* World3D::Find(const Collider3D* collider) {
    const auto actor =
        std::find_if(actors.begin(), actors.end(), [&](Actor& a) { return a.collider == collider; });
    return collider && actor != actors.end() ? &*actor : nullptr;
}

// Takes the actor out so that its pairs are judged anew when it is inserted again. Insert starts
// the native body from the component's velocities, so they are saved first, or a moving body would
// stop dead.
void World3D::Renew(Actor& actor) {
    if (actor.IsSimulated()) {
        actor.body->velocity = FromNative(actor.native.getLinearVelocity());
        actor.body->angularVelocity = FromNative(actor.native.getAngularVelocity());
    }
    Withdraw(actor);
}

// Bullet asks this when two bounding boxes begin to overlap and then keeps the pair, so a changed
// answer needs Renew to take effect. Triggers are kept from the solver altogether and are handled
// by ReportTriggers. An actor without a collider meets nothing, although Insert gives it a shape.
bool World3D::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const Actor& a = ActorOf(first->m_clientObject);
    const Actor& b = ActorOf(second->m_clientObject);
    return a.collider && b.collider && !a.collider->isTrigger && !b.collider->isTrigger &&
           (a.IsDynamic() || b.IsDynamic()) && a.Detects() && b.Detects() &&
           LayersCollide(a.object.Layer(), b.object.Layer()) && !AreIgnoring(a.collider, b.collider);
}

void World3D::Withdraw(Actor& actor) {
    // The flag makes a second call do nothing, so callers need not know whether the actor is in
    // the world.
    if (std::exchange(actor.isInWorld, false)) simulation->world.removeRigidBody(&actor.native);
}

void World3D::Cut(Link& link) {
    // Leaves the world before it is freed, since the world keeps only a bare pointer to it.
    if (link.native) simulation->world.removeConstraint(link.native.get());
    link.native.reset();
}

void World3D::Repose(Actor& actor) {
    actor.native.setCenterOfMassTransform(PoseOf(actor.object));
    actor.boundsKnown = false;
}

void World3D::Insert(Actor& actor) {
    actor.isInWorld = true;
    // A body without a collider still needs a size to turn with.
    const Collider3D::Shape shape =
        actor.collider ? actor.collider->shape : Collider3D::Shape{Collider3D::Kind::Sphere, Vec3(0.1f), {}};
    // The compound holds a bare pointer to its child, so the old child is taken off before the
    // next line frees it.
    if (actor.solid) actor.shape.removeChildShape(actor.solid.get());
    actor.solid = MakeShape(shape);
    actor.boundsKnown = false;
    // An offset centre moves the child and not the body, so the actor still turns about its
    // object's position.
    actor.shape.addChildShape(btTransform(btQuaternion::getIdentity(), ToNative(shape.center)),
                              actor.solid.get());
    // Bullet treats a mass of 0 as a body that nothing can move.
    const float mass = actor.IsDynamic() ? actor.body->mass : 0;
    btVector3 inertia;
    actor.shape.calculateLocalInertia(mass, inertia);
    actor.native.setMassProps(mass, inertia);
    // setMassProps changes the local inertia only; the tensor in world space has to be worked out
    // again from it.
    actor.native.updateInertiaTensor();
    // Clears what is left of an earlier stay in the world, which matters for an actor that is no
    // longer dynamic.
    actor.native.setLinearVelocity({0, 0, 0});
    actor.native.setAngularVelocity({0, 0, 0});
    // Round things come to rest: a capsule on the ground would otherwise rock for ever.
    actor.native.setRollingFriction(kRollingFriction);
    actor.native.setSpinningFriction(kRollingFriction);
    if (actor.IsDynamic()) {
        actor.native.setDamping(actor.body->drag, actor.body->angularDrag);
        // Handed over and not copied: the component's value is zero from here on, and the getter
        // reads the native body while the actor is simulated.
        actor.native.setLinearVelocity(ToNative(std::exchange(actor.body->velocity, Vec3(0))));
        actor.native.setAngularVelocity(ToNative(std::exchange(actor.body->angularVelocity, Vec3(0))));
    }
    // Bullet gives a body the world's gravity as it is added, and only if it is not static, so the
    // mass has to be set by now.
    simulation->world.addRigidBody(&actor.native);
    // Keeps the body from ever falling asleep, so nothing has to wake it when its surroundings
    // change.
    actor.native.forceActivationState(DISABLE_DEACTIVATION);
}

void World3D::Refresh(Link& link) {
    const HingeJoint3D& hinge = *link.hinge;
    // A constraint that still leads to the right partner is kept and has only its limits brought
    // up to date. Anchor and axis are read when it is built.
    if (link.native && ActorOf(&link.native->getRigidBodyB()).body == hinge.connectedBody.Get()) {
        Limit(link);
        return;
    }
    Cut(link);
    Actor* own = Find(hinge.object.Get<Body3D>());
    Actor* other = Find(hinge.connectedBody);
    if (!own || !other) return;
    // Carries a point from the own body's space into the other's as the objects stand now: with
    // the own body at x = 3 and the other at x = 1, both unturned, the own origin becomes x = 2.
    const btTransform toOther = PoseOf(other->object).inverse() * PoseOf(own->object);
    // Bullet's bodies have no scale, so the object's scale is multiplied into the anchor.
    const btVector3 pivot = ToNative(hinge.anchor * hinge.object.WorldScale());
    const btVector3 axis = ToNative(glm::normalize(hinge.axis));
    link.native = std::make_unique<btHingeConstraint>(own->native, other->native, pivot, toOther * pivot,
                                                      axis, toOther.getBasis() * axis);
    // The values that stand for no limits. A new Bullet hinge turns freely already, so Limit has
    // something to set only if limits are in use.
    link.lower = 1;
    link.upper = 0;
    Limit(link);
    // The flag stops the two joined bodies from colliding with each other.
    simulation->world.addConstraint(link.native.get(), true);
}

void World3D::Limit(Link& link) {
    const HingeJoint3D& hinge = *link.hinge;
    // Bullet lets a hinge turn freely when the lower limit lies above the upper one, hence 1 and 0
    // for no limits.
    const float lower = hinge.useLimits ? hinge.lowerLimit : 1;
    const float upper = hinge.useLimits ? hinge.upperLimit : 0;
    if (lower == link.lower && upper == link.upper) return;
    link.lower = lower;
    link.upper = upper;
    link.native->setLimit(Radians(lower), Radians(upper));
}

void World3D::Step() {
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
    // With 0 substeps Bullet advances by exactly the time given, in one go, and keeps no remainder
    // of its own.
    simulation->world.stepSimulation(Time::kFixedStep, 0);
    // Holders first, so that placing a body does not move one placed before it.
    moved.clear();
    for (Actor& actor : actors) {
        if (actor.IsDynamic()) moved.emplace_back(Depth(actor.object), &actor);
    }
    // Stable, so that actors of equal depth keep their order in `actors` and runs stay repeatable.
    std::ranges::stable_sort(moved, {}, &std::pair<int, Actor*>::first);
    for (const auto& [depth, actor] : moved) {
        const btVector3 position = actor->native.getCenterOfMassPosition();
        const btQuaternion rotation = actor->native.getOrientation();
        actor->object.SetPosition(FromNative(position));
        actor->object.SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
        actor->boundsKnown = false;
    }
    // Read in a second pass, after every pose has been written, so that the versions are final.
    for (const auto& [depth, actor] : moved) actor->seenVersion = actor->object.TransformVersion();
    ReportTriggers();
}

void World3D::ReportTriggers() {
    struct Crossing {
        Ref<Collider3D> trigger;
        Ref<Collider3D> other;
        bool in;
    };
    // Events are collected first and raised after the loops, because a handler may enable or
    // disable components and so change `actors`.
    std::vector<Crossing> crossings;
    for (Actor& trigger : actors) {
        if (!trigger.collider || !trigger.collider->isTrigger) continue;
        // The old list is compared with a new one: if it held a and b and now b and c are found, c
        // enters and a exits.
        const std::vector<Ref<Collider3D>> before = std::exchange(trigger.inside, {});
        Bound(trigger);
        for (Actor& other : actors) {
            // Plain scenery does not set off triggers: the other actor needs a body, or a collider
            // that is a mover. The costly Touches comes last, for pairs that pass the rest.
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
            // A collider that was destroyed leaves without an event, while one that was only
            // disabled is missing from the new list and gets its exit.
            if (was && std::find(trigger.inside.begin(), trigger.inside.end(), was) == trigger.inside.end()) {
                crossings.push_back({trigger.collider, was, false});
            }
        }
    }
    for (const auto& [trigger, other, in] : crossings) {
        // An earlier handler in this loop may have destroyed either one.
        if (!trigger || !other) continue;
        (in ? trigger->onTriggerEnter : trigger->onTriggerExit).Raise(*other);
    }
}

} // namespace detail

Collider3D::~Collider3D() {
    // A later collider could be given the same address and would then inherit the pair.
    std::erase_if(IgnoredPairs(),
                  [this](const auto& pair) { return pair.first == this || pair.second == this; });
}

void Collider3D::OnEnable() {
    Edit(object, [this](detail::Actor& actor) { actor.collider = this; });
}

void Collider3D::OnDisable() {
    Edit(object, [](detail::Actor& actor) { actor.collider = nullptr; });
}

void Body3D::OnEnable() {
    Edit(object, [this](detail::Actor& actor) { actor.body = this; });
}

void Body3D::OnDisable() {
    Edit(object, [](detail::Actor& actor) { actor.body = nullptr; });
}

Vec3 CapsuleCollider3D::SizeOf(float radius, float height, Axis axis) {
    Vec3 size(2 * radius);
    // The length is never below the diameter: a radius of 0.5 and a height of 0.6 give a size of
    // (1, 1, 1), which is a ball.
    size[static_cast<int>(axis)] = std::max(height, 2 * radius);
    return size;
}

float CapsuleCollider3D::Radius() const {
    // Both sizes across the axis hold the diameter; the one after the axis is read, wrapping from
    // z to x.
    return shape.size[(static_cast<int>(shape.axis) + 1) % 3] / 2;
}

float CapsuleCollider3D::Height() const {
    return shape.size[static_cast<int>(shape.axis)];
}

Vec3 Body3D::Velocity() const {
    const auto* actor = detail::World3D::Get().Find(this);
    return actor && actor->IsSimulated() ? FromNative(actor->native.getLinearVelocity()) : velocity;
}

void Body3D::SetVelocity(Vec3 metresPerSecond) {
    velocity = metresPerSecond;
    auto* actor = detail::World3D::Get().Find(this);
    if (actor && actor->IsSimulated()) {
        // Zeroed in the component once handed over. Without a simulated actor the value stays
        // there until Insert picks it up.
        actor->native.setLinearVelocity(ToNative(std::exchange(velocity, Vec3(0))));
    }
}

Vec3 Body3D::AngularVelocity() const {
    const auto* actor = detail::World3D::Get().Find(this);
    return actor && actor->IsSimulated() ? FromNative(actor->native.getAngularVelocity()) : angularVelocity;
}

void Body3D::SetAngularVelocity(Vec3 radiansPerSecond) {
    angularVelocity = radiansPerSecond;
    auto* actor = detail::World3D::Get().Find(this);
    if (actor && actor->IsSimulated()) {
        actor->native.setAngularVelocity(ToNative(std::exchange(angularVelocity, Vec3(0))));
    }
}

void Body3D::SetDrag(float value) {
    drag = std::clamp(value, 0.0f, 1.0f);
    // Bullet sets both kinds of damping in one call, so the other is passed again unchanged.
    if (auto* actor = detail::World3D::Get().Find(this)) actor->native.setDamping(drag, angularDrag);
}

void Body3D::SetAngularDrag(float value) {
    angularDrag = std::clamp(value, 0.0f, 1.0f);
    if (auto* actor = detail::World3D::Get().Find(this)) actor->native.setDamping(drag, angularDrag);
}

void Body3D::SetDetectCollisions(bool value) {
    if (std::exchange(detectCollisions, value) == value) return;
    // Pairs that already overlap were judged under the old setting, so the actor has to enter the
    // world afresh.
    if (auto* actor = detail::World3D::Get().Find(this)) detail::World3D::Get().Renew(*actor);
}

void HingeJoint3D::OnEnable() {
    detail::World3D::Get().Add(*this);
}

void HingeJoint3D::OnDisable() {
    detail::World3D::Get().Remove(*this);
}

void Physics3D::IgnoreCollision(const Collider3D& a, const Collider3D& b, bool ignore) {
    if (&a == &b) return;
    // The lower address comes first, so the order of the arguments makes no difference.
    const std::pair<const Collider3D*, const Collider3D*> pair = std::minmax({&a, &b});
    // Without a change the actors are left in the world, since Renew would drop their contacts for
    // nothing.
    if (ignore == IgnoredPairs().contains(pair)) return;
    if (ignore) {
        IgnoredPairs().insert(pair);
    } else {
        IgnoredPairs().erase(pair);
    }
    // The pair is judged again when the two meet anew.
    for (const Collider3D* collider : {&a, &b}) {
        if (auto* actor = detail::World3D::Get().Find(collider)) detail::World3D::Get().Renew(*actor);
    }
}

bool Physics3D::IsIgnoringCollision(const Collider3D& a, const Collider3D& b) {
    return AreIgnoring(&a, &b);
}

int Physics3D::BodyCount() {
    return actorCount;
}

void Physics3D::StartWorld() {
    // Get makes the world and registers its step on the first call, so its result is not needed.
    detail::World3D::Get();
}

void Physics3D::Restart() {
    // Get would make a world just to restart it, so its existence is checked first.
    if (detail::World3D::Exists()) detail::World3D::Get().Restart();
}

} // namespace engine
