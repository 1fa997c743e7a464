#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {

enum class BodyType {
    Static,    ///< Stays where its object is put.
    Kinematic, ///< Moves by its velocity alone; nothing pushes it.
    Dynamic,
};

struct BodyDef2D {
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float linearDamping = 0;      // 1/s
    float angularDamping = 0.05f; // 1/s
    float gravityScale = 1;
    /// It stays as built until something touches it or its joints change.
    bool startsAsleep = false;
};

/// Moves its object in x and y and about z, smoothly between the 50 steps of a second. Moving the object
/// yourself teleports the body. While inactive it is out of the world, and it comes back at rest.
class Body2D final : public Component {
public:
    explicit Body2D(BodyDef2D def = {});
    ~Body2D() override;
    void OnEnable() override;
    void OnDisable() override;

    BodyType Type() const { return def.type; }
    void SetType(BodyType type);
    bool IsKinematic() const { return def.type == BodyType::Kinematic; }
    /// Kinematic, or else dynamic.
    void SetKinematic(bool value) { SetType(value ? BodyType::Kinematic : BodyType::Dynamic); }

    /// Units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float value);
    /// Pushes at the centre of mass for the length of the next step.
    void AddForce(Vec2 force);

    /// False for a body that has come to rest.
    bool IsAwake() const;
    void WakeUp();

    /// The simulation's side of the body; known only inside engine/physics.
    struct State;
    State& GetState() const { return *state; }

private:
    friend class World2D;
    BodyDef2D def;
    std::unique_ptr<State> state;
};

/// Pins the Body2D of its object to another, or to the world, at one point about which both turn
/// freely. The point is fixed in each body at the first step after the joint is enabled. The two bodies
/// do not collide with each other.
class HingeJoint2D final : public Component {
public:
    /// `anchor` is in the object's own space.
    explicit HingeJoint2D(Body2D* connectedBody = nullptr, Vec2 anchor = Vec2(0));
    ~HingeJoint2D() override;
    void OnEnable() override;
    void OnDisable() override;

    Body2D* ConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Body2D* body);

    struct State;
    State& GetState() const { return *state; }

private:
    friend class World2D;
    Ref<Body2D> connectedBody;
    bool isPinnedToWorld;
    Vec2 anchor;
    std::unique_ptr<State> state;
};

} // namespace engine
