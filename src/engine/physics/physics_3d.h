#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/ray.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

namespace detail {
class World3D;
}

/// A solid in space, one to an object. With a Body3D on the same object it moves; otherwise it is
/// static. Sizes are world units and do not follow the object's scale.
class Collider3D : public Component {
public:
    enum class Kind { Sphere, Capsule, Box };

    /// The axis of a capsule.
    enum class Axis { X, Y, Z };

    struct Shape {
        Kind kind;
        Vec3 size; // The box around it, in the object's own axes.
        Vec3 center;
        Axis axis = Axis::Y;
    };

    ~Collider3D() override;
    void OnEnable() override;
    void OnDisable() override;

    const Shape shape;
    /// A trigger reports the bodies and character controllers that enter and leave it, and stops nothing.
    bool isTrigger = false;
    /// With the collider that came in or went out (by moving, or by being switched off).
    Event<Collider3D&> onTriggerEnter;
    Event<Collider3D&> onTriggerExit;

    /// Whether it moves itself without a Body3D, and so is seen by triggers.
    bool IsMover() const { return isMover; }

protected:
    explicit Collider3D(Shape shape, bool isMover = false) : shape(shape), isMover(isMover) {}

private:
    bool isMover;
};

class SphereCollider3D final : public Collider3D {
public:
    explicit SphereCollider3D(float radius, Vec3 center = Vec3(0))
        : Collider3D({Kind::Sphere, Vec3(2 * radius), center}) {}
};

class CapsuleCollider3D final : public Collider3D {
public:
    /// `height` runs from tip to tip along `axis`.
    CapsuleCollider3D(float radius, float height, Vec3 center = Vec3(0), Axis axis = Axis::Y)
        : Collider3D({Kind::Capsule, SizeOf(radius, height, axis), center, axis}) {}

    float Radius() const;
    float Height() const;

private:
    static Vec3 SizeOf(float radius, float height, Axis axis);
};

class BoxCollider3D final : public Collider3D {
public:
    explicit BoxCollider3D(Vec3 size, Vec3 center = Vec3(0)) : Collider3D({Kind::Box, size, center}) {}
};

/// Lets gravity, contacts and hinges move its object. Moving the object yourself teleports the body.
class Body3D final : public Component {
public:
    explicit Body3D(float mass = 1, bool isKinematic = false) : mass(mass), isKinematic(isKinematic) {}
    void OnEnable() override;
    void OnDisable() override;

    /// A kinematic body goes where its object is put, and nothing pushes it. It becomes dynamic at the
    /// velocities last set, or at rest.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value) { isKinematic = value; }

    /// Metres a second, in world space. Set on a kinematic body, it is what the body starts with when it
    /// becomes dynamic; a kinematic body reads what was set.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 metresPerSecond);
    /// Radians a second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// The share of its speed, and of its turning, that the body loses each second (0..1).
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    /// While false its collider touches nothing and no trigger sees it; rays still find it.
    bool DetectCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool value);

    const float mass;

private:
    friend class detail::World3D;
    bool isKinematic;
    bool detectCollisions = true;
    float drag = 0;
    float angularDrag = 0.05f;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
};

/// Lets the Body3D of its object turn about one axis of `connectedBody`, and do nothing else. It
/// holds nothing while no body is connected.
class HingeJoint3D final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Body3D> connectedBody;
    // In the object's own space.
    Vec3 anchor{0};
    Vec3 axis{0, 0, 1};
    /// While set, the turn from the pose in which the hinge was made stays within these degrees.
    bool useLimits = false;
    float lowerLimit = -45;
    float upperLimit = 45;
};

/// Whether a query finds trigger colliders.
enum class QueryTriggers { Include, Ignore };

/// Where a ray met a collider.
struct RaycastHit {
    Collider3D* collider = nullptr;
    /// In world space.
    Vec3 point{0};
    /// Of the surface met, of unit length, facing the ray's origin.
    Vec3 normal{0};
    /// From the ray's origin to `point`, in world units.
    float distance = 0;
};

/// Questions about the enabled 3D colliders on the layers of a mask, where their objects now stand.
class Physics3D {
public:
    /// Metres a second squared, downwards: what dynamic bodies fall with, and character controllers unless
    /// given their own.
    static constexpr float kGravity = 9.81f;

    /// The nearest collider whose surface the ray crosses within `distance`, or nothing. A collider that
    /// the ray starts inside is not met; of two met at the same distance, the one enabled first is.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask mask,
                                             QueryTriggers triggers = QueryTriggers::Include);
    /// The same for many rays from one point, as a view cone casts, into `hits` (one a direction), more
    /// cheaply than one by one: what lies beyond `distance` of the origin is set aside once.
    static void RaycastFrom(Vec3 origin, std::span<const Vec3> directions, float distance, LayerMask mask,
                            QueryTriggers triggers, std::span<std::optional<RaycastHit>> hits);
    static std::vector<Collider3D*> OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                  QueryTriggers triggers = QueryTriggers::Include);
    /// Whether anything comes within `radius` of the line between two points.
    static bool CheckCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask);

    /// Keeps the two from touching one another (or lets them again), as a figure's parts and its own
    /// controller. It lasts while both colliders exist, switched off or not.
    static void IgnoreCollision(const Collider3D& a, const Collider3D& b, bool ignore = true);
    static bool IsIgnoringCollision(const Collider3D& a, const Collider3D& b);

    static int BodyCount();
    /// Sets up the simulation now, if it is not yet: it is made with the first body or collider, and its
    /// set-up takes a few milliseconds, which a caller can spend in a frame that has them to spare.
    static void StartWorld();

private:
    friend void StartFreshRun();
    /// Makes the simulation anew, as a new run finds it, if there is one. Only once every 3D component has
    /// gone.
    static void Restart();
};

} // namespace engine
