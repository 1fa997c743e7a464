#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

class Collider2D;
class Body2D;

/// The start of a touch, as one of its two colliders sees it.
struct Collision2D {
    Collider2D& other;
    Vec2 relativeVelocity; // Units a second.
};

/// A shape in the xy plane that lies at its object's z. It belongs to the Body2D of its object or
/// of the nearest ancestor that has one; without any it is static. Disabled, it is out of the world.
class Collider2D : public Component {
public:
    ~Collider2D() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A trigger reports the dynamic bodies that enter it and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    Collider2D& SetTrigger(bool value);
    /// Layers this collider passes through, whatever the layer matrix says.
    Collider2D& SetExcludedLayers(LayerMask layers);
    Collider2D& SetFriction(float value);

    /// Makes the two pass through each other, or collide again. The rule holds both ways.
    void IgnoreCollision(Collider2D& other, bool ignore = true);
    void ClearIgnored();
    /// What the layer matrix, the excluded layers and the ignored pairs together say.
    bool CanTouch(const Collider2D& other) const;

    Body2D* AttachedBody() const;
    /// Whether the shape, where its object now stands, comes within `reach` of a world point.
    bool Overlaps(Vec2 point, float reach = 0) const;

    // Raised after the physics step, once for each pair however many corners touch.
    Event<const Collision2D&> onCollisionEnter;
    Event<Collider2D&> onTriggerEnter;
    Event<Collider2D&> onTriggerExit;

    /// The simulation's side of the collider; known only inside engine/physics.
    struct State;
    State& GetState() const { return *state; }

protected:
    /// Every shape is an outline grown by a radius: one point makes a circle, two a capsule.
    Collider2D(std::vector<Vec2> outline, float rounding);
    void SetRounding(float value);

    std::vector<Vec2> outline;
    float rounding;

private:
    friend class World2D;
    void RefreshWorldShape() const;

    std::unique_ptr<State> state;
    std::vector<Ref<Collider2D>> ignored;
    LayerMask excludedLayers = 0;
    float friction = 0.4f;
    bool isTrigger = false;
};

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius, Vec2 offset = Vec2(0)) : Collider2D({offset}, radius) {}

    float Radius() const { return rounding; }
    void SetRadius(float radius) { SetRounding(radius); }
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size, Vec2 offset = Vec2(0));
};

/// Everything within `radius` of the line between two points.
class CapsuleCollider2D final : public Collider2D {
public:
    CapsuleCollider2D(Vec2 from, Vec2 to, float radius) : Collider2D({from, to}, radius) {}
};

/// May be concave, and wound either way.
class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> points = {}) : Collider2D(std::move(points), 0) {}

    std::span<const Vec2> Points() const { return outline; }
    void SetPoints(std::vector<Vec2> points);
};

} // namespace engine
