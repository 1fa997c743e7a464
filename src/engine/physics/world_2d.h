#pragma once

// Internal to engine/physics: the only header that knows the library underneath.

#include <box2d/box2d.h>

#include <map>
#include <optional>

#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"

namespace engine {

inline b2Vec2 ToNative(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromNative(b2Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToNative(BodyType type);

/// A place and a heading in the plane.
struct Pose2D {
    Vec2 position{0};
    float angle = 0; // Radians.

    static Pose2D Of(const Object& object);
    static Pose2D Of(const b2Body& body) { return {FromNative(body.GetPosition()), body.GetAngle()}; }
    Vec2 ToLocal(Vec2 worldPoint) const;
    bool operator==(const Pose2D&) const = default;
};

struct Body2D::State {
    b2Body* body = nullptr; // Null while inactive.
    Pose2D previous;        // Before the last step.
    Pose2D shown;           // What the object was last given, or last found at.
    /// The object's rotation apart from its turn about z, which the simulation leaves alone.
    Quat tilt = kNoRotation;
    uint32_t seenVersion = 0;
    bool isMassStale = true;
};

struct Collider2D::State {
    // The shape in world space, for queries.
    std::vector<Vec2> worldOutline;
    float worldRounding = 0;
    Bounds2 worldBounds;
    std::optional<uint32_t> worldVersion;

    // The shape in the simulation.
    bool isBuilt = false;
    std::vector<b2Fixture*> fixtures;
    Ref<Body2D> owner;
    b2Body* ownBody = nullptr; // Static; for a collider without an owner.
    Pose2D builtAt;            // Relative to the owner, or to the world.
    Vec2 builtScale{1};
    int builtLayer = 0;
    uint32_t builtVersion = 0;
};

struct HingeJoint2D::State {
    b2Joint* joint = nullptr;
    /// In the joint's own body and in the connected one; kept while either is inactive.
    std::optional<std::pair<Vec2, Vec2>> anchors;
};

/// Keeps the simulation in step with the components. Shapes and joints are built just before a step, so
/// the order in which a level adds and places its components does not matter.
class World2D final : b2ContactFilter, b2ContactListener, b2DestructionListener {
public:
    static World2D& Get();

    void Add(Body2D& body);
    void Remove(Body2D& body);
    void Add(Collider2D& collider) { colliders.push_back(&collider); }
    void Remove(Collider2D& collider);
    void Add(HingeJoint2D& hinge) { hinges.push_back(&hinge); }
    void Remove(HingeJoint2D& hinge);

    /// Takes the shape or the joint out of the simulation until the next step builds it anew.
    void Unbuild(Collider2D& collider);
    void Unbuild(HingeJoint2D& hinge);
    /// Teleports the body if something else has moved its object.
    void FollowObject(Body2D& body);

    const std::vector<Collider2D*>& Colliders() const { return colliders; }
    const std::vector<Body2D*>& Bodies() const { return bodies; }
    int BodyCount() const { return world ? world->GetBodyCount() - 1 : 0; }

private:
    /// A touch that began or ended during a step, to be reported after it.
    struct Touch {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        bool isBeginning;
        Vec2 relativeVelocity;
    };

    World2D();
    b2World& Native();
    void Step();
    void ShowPoses();
    void Refresh(Collider2D& collider);
    void Build(Collider2D& collider);
    void Build(HingeJoint2D& hinge);
    static void ApplyMass(Body2D& body);
    void ReportTouches();

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;
    // In the order they were enabled, which keeps runs repeatable.
    std::vector<Body2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<HingeJoint2D*> hinges;
    /// For each pair of colliders, how many of their convex pieces touch.
    std::map<std::pair<const Collider2D*, const Collider2D*>, int> touching;
    std::vector<Touch> touches;
};

} // namespace engine
