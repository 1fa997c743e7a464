/*
 * Forwards a component's calls to the Box2D body that World2D makes when it is enabled and
 * destroys when it is disabled. Settings live in `def` and outlast the native body. Velocity and
 * wakefulness live in the native body alone, so without one the getters answer zero or false and
 * the setters do nothing. A hinge keeps its anchors here, and World2D builds its joint at a later
 * step.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/world_2d.h"

namespace engine {

Rigidbody2D::Rigidbody2D(BodyDef2D def) : def(def), state(std::make_unique<State>()) {}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
    World2D::Get().Add(*this);
}

void Rigidbody2D::OnDisable() {
    World2D::Get().Remove(*this);
}

void Rigidbody2D::SetType(BodyType type) {
    if (std::exchange(def.type, type) == type || !state->body) return;
    state->body->SetType(ToNative(type));
    // Box2D recomputes the mass on a change of type, so the component's own mass must be put back
    // before the next step.
    state->isMassStale = true;
    for (b2JointEdge* edge = state->body->GetJointList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

Vec2 Rigidbody2D::Velocity() const {
    return state->body ? FromNative(state->body->GetLinearVelocity()) : Vec2(0);
}

void Rigidbody2D::SetVelocity(Vec2 value) {
    if (state->body) state->body->SetLinearVelocity(ToNative(value));
}

float Rigidbody2D::AngularVelocity() const {
    return state->body ? Degrees(state->body->GetAngularVelocity()) : 0;
}

void Rigidbody2D::SetAngularVelocity(float value) {
    if (state->body) state->body->SetAngularVelocity(Radians(value));
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (state->body) state->body->ApplyForceToCenter(ToNative(force), true);
}

bool Rigidbody2D::IsAwake() const {
    return state->body && state->body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (state->body) state->body->SetAwake(true);
}

HingeJoint2D::HingeJoint2D(Rigidbody2D* connectedBody, Vec2 anchor)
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
    // A hinge that is inactive but still enabled keeps its anchors and is joined again at the same
    // points.
    if (!IsEnabled()) state->anchors.reset();
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody = body;
    isPinnedToWorld = !body;
    // The old anchors were measured against the former partner.
    state->anchors.reset();
    World2D::Get().Unbuild(*this);
}

} // namespace engine
