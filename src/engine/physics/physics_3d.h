#pragma once

#include <optional>
#include <vector>

#include "engine/math/ray.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

/// A solid in space, one to an object. With a Body3D on the same object it moves; otherwise it is
/// static. Sizes are world units and do not follow the object's scale.
class Collider3D : public Component {
public:
    enum class Kind { Sphere, Capsule, Box };

    struct Shape {
        Kind kind;
        Vec3 size; // The box around it; a capsule's axis is y.
        Vec3 center;
    };

    void OnEnable() override;
    void OnDisable() override;

    const Shape shape;
    /// A trigger reports the bodies that enter it and stops nothing.
    bool isTrigger = false;
    Event<Collider3D&> onTriggerEnter;

protected:
    explicit Collider3D(Shape shape) : shape(shape) {}
};

class SphereCollider3D final : public Collider3D {
public:
    explicit SphereCollider3D(float radius, Vec3 center = Vec3(0))
        : Collider3D({Kind::Sphere, Vec3(2 * radius), center}) {}
};

class CapsuleCollider3D final : public Collider3D {
public:
    /// `height` runs from tip to tip.
    CapsuleCollider3D(float radius, float height, Vec3 center = Vec3(0))
        : Collider3D({Kind::Capsule, {2 * radius, height, 2 * radius}, center}) {}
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

    /// A kinematic body goes where its object is put, and nothing pushes it.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value) { isKinematic = value; }

    const float mass;

private:
    bool isKinematic;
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
    /// The first collider that the ray enters, triggers included, or null.
    static Collider3D* Raycast(const Ray& ray, float distance, LayerMask mask);
    /// The nearest collider whose surface the ray crosses within `distance`, or nothing. A collider that
    /// the ray starts inside is not met; of two met at the same distance, the one enabled first is.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask mask,
                                             QueryTriggers triggers);
    static std::vector<Collider3D*> OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                  QueryTriggers triggers = QueryTriggers::Include);
    /// Whether anything comes within `radius` of the line between two points.
    static bool CheckCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask);

    static int BodyCount();
};

} // namespace engine
