/*
 * Forwards motion calls from the body component to a native Box2D body and registers bodies and
 * hinges with World2D as they are enabled and disabled. While the state holds no native body,
 * motion getters return zero or false, and setting velocities, pushing or waking does nothing.
 */
#include "engine/physics/body_2d.h"

#include "engine/physics/world_2d.h"

namespace engine {

Body2D::Body2D(BodyDef2D def) : def(def), state(std::make_unique<State>()) {}

Body2D::~Body2D() = default;

void Body2D::OnEnable() {
    World2D::Get().Add(*this);
}

void Body2D::OnDisable() {
    World2D::Get().Remove(*this);
}

void Body2D::SetType(BodyType type) {
    // The type is stored before the early return, so it is kept even while there is no native
    // body.
    if (std::exchange(def.type, type) == type || !state->body) return;
    state->body->SetType(ToNative(type));
    state->isMassStale = true;
    // Bodies jointed to this one may be asleep and would not react to the change.
    for (b2JointEdge* edge = state->body->GetJointList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

Vec2 Body2D::Velocity() const {
    return state->body ? FromNative(state->body->GetLinearVelocity()) : Vec2(0);
}

void Body2D::SetVelocity(Vec2 value) {
    if (state->body) state->body->SetLinearVelocity(ToNative(value));
}

float Body2D::AngularVelocity() const {
    return state->body ? Degrees(state->body->GetAngularVelocity()) : 0;
}

void Body2D::SetAngularVelocity(float value) {
    if (state->body) state->body->SetAngularVelocity(Radians(value));
}

void Body2D::AddForce(Vec2 force) {
    if (state->body) state->body->ApplyForceToCenter(ToNative(force), true);
}

bool Body2D::IsAwake() const {
    return state->body && state->body->IsAwake();
}

void Body2D::WakeUp() {
    if (state->body) state->body->SetAwake(true);
}

HingeJoint2D::HingeJoint2D(Body2D* connectedBody, Vec2 anchor)
    : connectedBody(connectedBody),
      isPinnedToWorld(!connectedBody),
      anchor(anchor),
      state(std::make_unique<State>()) {}

HingeJoint2D::~HingeJoint2D() = default;

void HingeJoint2D::OnEnable() {
    World2D::Get().Add(*this);
}

void HingeJoint2D::OnDisable() {
    World2D::Get().Remove(*this);
    // The anchors survive a disable that arrives while IsEnabled() still holds.
    if (!IsEnabled()) state->anchors.reset();
}

void HingeJoint2D::SetConnectedBody(Body2D* body) {
    connectedBody = body;
    isPinnedToWorld = !body;
    // Anchors fixed against the former body do not fit the new one.
    state->anchors.reset();
    World2D::Get().Unbuild(*this);
}

} // namespace engine
