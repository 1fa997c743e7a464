/*
 * Runs a Box2D world beside the scene and carries poses both ways. Step takes over objects that
 * were moved from outside, builds missing fixtures and joints, restores masses, advances the
 * simulation and then reports touches. ShowPoses afterwards gives the objects a pose blended
 * between the last two steps. `shown` and `seenVersion` tell the world's own writes from foreign
 * ones, so both must be kept up to date with every write to an object.
 */
#include "engine/physics/world_2d.h"

#include <cmath>

#include "engine/physics/physics_2d.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// A smaller difference, in units or radians, is rounding and not a teleport.
constexpr float kRounding = 1e-5f;

Quat AboutZ(float radians) {
    return glm::angleAxis(radians, Vec3(0, 0, 1));
}

} // namespace

b2BodyType ToNative(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

Pose2D Pose2D::Of(const Object& object) {
    return {object.Position(), Radians(object.Angle())};
}

// Takes off the shift, then the turn: for a pose at (1, 0) turned by 90 degrees, the world point
// (1, 2) becomes (2, 0).
Vec2 Pose2D::ToLocal(Vec2 worldPoint) const {
    return FromNative(b2MulT(b2Rot(angle), ToNative(worldPoint - position)));
}

World2D& World2D::Get() {
    static World2D* const instance = new World2D; // Never freed: components may outlast any static.
    return *instance;
}

World2D::World2D() {
    AddSystem(Phase::PhysicsStep, [this] { Step(); });
    AddSystem(Phase::AfterPhysics, [this] { ShowPoses(); });
}

b2World& World2D::Native() {
    // An emptied world still remembers its free slots, and with them an order of contacts. A new one
    // makes a level play the same whatever was played before it.
    if (!world || (BodyCount() == 0 && !ground->GetJointList())) {
        // BodyCount leaves out `ground`, so at zero no component still holds a body of the world
        // that is freed here.
        world = std::make_unique<b2World>(b2Vec2(0, -Physics2D::kGravity));
        world->SetContactFilter(this);
        world->SetContactListener(this);
        world->SetDestructionListener(this);
        const b2BodyDef def;
        ground = world->CreateBody(&def);
    }
    return *world;
}

void World2D::Add(Body2D& body) {
    Body2D::State& state = body.GetState();
    state.previous = state.shown = Pose2D::Of(body.object);
    // What is left of the rotation without its turn about z; ShowPoses multiplies the two together
    // again.
    state.tilt = AboutZ(-state.shown.angle) * body.object.Rotation();
    state.seenVersion = body.object.TransformVersion();
    state.isMassStale = true;

    b2BodyDef def;
    def.type = ToNative(body.def.type);
    def.position = ToNative(state.shown.position);
    def.angle = state.shown.angle;
    def.linearDamping = body.def.linearDamping;
    def.angularDamping = body.def.angularDamping;
    def.gravityScale = body.def.gravityScale;
    // Starting asleep applies once: a body that is enabled a second time begins awake.
    def.awake = !std::exchange(body.def.startsAsleep, false);
    state.body = Native().CreateBody(&def);
    bodies.push_back(&body);
    for (Collider2D* collider : body.object.GetAllInChildren<Collider2D>()) {
        // A collider built without an owner sits on a static body of its own. Taking it down makes
        // the next step look for its owner again.
        if (collider->GetState().ownBody) Unbuild(*collider);
    }
}

void World2D::Remove(Body2D& body) {
    // Box2D announces the fixtures and joints that go with the body through SayGoodbye, which
    // clears the pointers that colliders and hinges hold.
    world->DestroyBody(std::exchange(body.GetState().body, nullptr));
    std::erase(bodies, &body);
}

void World2D::Remove(Collider2D& collider) {
    Unbuild(collider);
    std::erase(colliders, &collider);
}

void World2D::Remove(HingeJoint2D& hinge) {
    Unbuild(hinge);
    std::erase(hinges, &hinge);
}

void World2D::FollowObject(Body2D& body) {
    Body2D::State& state = body.GetState();
    const uint32_t version = body.object.TransformVersion();
    if (std::exchange(state.seenVersion, version) == version) return;

    // Place and heading are taken over apart, so that spinning a falling thing does not slow its fall.
    const Pose2D now = Pose2D::Of(body.object);
    // Starts from the simulated pose, as the shown one may lag behind it, and replaces only the
    // part that was changed.
    Pose2D target = Pose2D::Of(*state.body);
    if (glm::distance(now.position, state.shown.position) > kRounding) {
        target.position = state.previous.position = state.shown.position = now.position;
    }
    // Angles are compared modulo a full turn, so 359 and -1 degrees are the same heading.
    if (std::abs(std::remainder(now.angle - state.shown.angle, 2 * kPi)) > kRounding) {
        target.angle = state.previous.angle = state.shown.angle = now.angle;
    }
    // Comes before the early return, since an object can be tilted without moving in the plane.
    state.tilt = AboutZ(-now.angle) * body.object.Rotation();
    if (target == Pose2D::Of(*state.body)) return;

    state.body->SetTransform(ToNative(target.position), target.angle);
    state.body->SetAwake(true);
    // Sleeping neighbours are not simulated and would hang where this body used to hold them.
    for (b2JointEdge* edge = state.body->GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2ContactEdge* edge = state.body->GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
}

void World2D::Step() {
    // The order matters: bodies take their places, fixtures are laid out within their owners, and
    // masses come after both because building a fixture makes the mass stale.
    for (Body2D* body : bodies) FollowObject(*body);
    for (Collider2D* collider : colliders) Refresh(*collider);
    for (HingeJoint2D* hinge : hinges) {
        // A hinge that lacks one of its bodies stays without a joint and is tried again at the
        // next step.
        if (!hinge->GetState().joint) Build(*hinge);
    }
    for (Body2D* body : bodies) {
        Body2D::State& state = body->GetState();
        if (state.isMassStale) ApplyMass(*body);
        state.previous = Pose2D::Of(*state.body);
    }
    // With no world yet the count is zero too, so a null `world` is not stepped.
    if (BodyCount() > 0) world->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    ReportTouches();
}

void World2D::ShowPoses() {
    // Moves made since the step are taken in first, or the blended pose would overwrite them.
    for (Body2D* body : bodies) FollowObject(*body);
    const float fraction = Time::FixedStepFraction();
    for (Body2D* body : bodies) {
        Body2D::State& state = body->GetState();
        const Pose2D latest = Pose2D::Of(*state.body);
        // At a fraction of 0.25, a body that went from x = 2 to x = 4 is shown at 2.5.
        const Pose2D pose{Lerp(state.previous.position, latest.position, fraction),
                          Lerp(state.previous.angle, latest.angle, fraction)};
        if (std::exchange(state.shown, pose) == pose) continue;
        body->object.SetPosition(Vec3(pose.position, body->object.Position().z));
        body->object.SetRotation(AboutZ(pose.angle) * state.tilt);
        // Marks this write as the world's own, so that FollowObject does not take it for a
        // teleport.
        state.seenVersion = body->object.TransformVersion();
    }
}

void World2D::ApplyMass(Body2D& body) {
    Body2D::State& state = body.GetState();
    state.isMassStale = false;
    state.body->ResetMassData();
    b2MassData data;
    state.body->GetMassData(&data);
    if (data.mass > 0 && state.body->GetFixtureList()) {
        // Inertia grows in proportion to mass: if the fixtures give a mass of 2 and an inertia of
        // 3, a wanted mass of 10 makes the inertia 15.
        data.I *= body.def.mass / data.mass;
    } else {
        constexpr float kShapelessReach = 0.05f; // A body without a shape turns like a hoop of this radius.
        data.center.SetZero();
        data.I = body.def.mass * kShapelessReach * kShapelessReach;
    }
    data.mass = body.def.mass;
    state.body->SetMassData(&data);
}

void World2D::Build(HingeJoint2D& hinge) {
    Body2D* own = hinge.object.Get<Body2D>();
    Body2D* other = hinge.connectedBody;
    b2RevoluteJointDef def;
    def.bodyA = own ? own->GetState().body : nullptr;
    def.bodyB = other ? other->GetState().body : (hinge.isPinnedToWorld ? ground : nullptr);
    if (!def.bodyA || !def.bodyB) return;

    HingeJoint2D::State& state = hinge.GetState();
    if (!state.anchors) {
        const Vec2 point = hinge.object.ToWorld(Vec3(hinge.anchor, 0));
        // `point` comes from the object's transform, so it is measured against the shown poses and
        // not the simulated ones, which may be ahead.
        state.anchors = {own->GetState().shown.ToLocal(point),
                         other ? other->GetState().shown.ToLocal(point) : point};
    }
    def.localAnchorA = ToNative(state.anchors->first);
    def.localAnchorB = ToNative(state.anchors->second);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&hinge);
    state.joint = world->CreateJoint(&def);
}

void World2D::Unbuild(HingeJoint2D& hinge) {
    if (b2Joint* joint = std::exchange(hinge.GetState().joint, nullptr)) world->DestroyJoint(joint);
}

void World2D::SayGoodbye(b2Joint* joint) {
    // Box2D frees the joint itself when one of its bodies goes; forgetting the pointer keeps
    // Unbuild from destroying it a second time.
    reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)->GetState().joint = nullptr;
}

} // namespace engine
