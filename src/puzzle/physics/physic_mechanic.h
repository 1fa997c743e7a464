#pragma once

#include "core/prelude.h"
#include "engine/math/ray.h"
#include "engine/scene/object.h"

namespace game {

class ICommand;

/// What the boards ask of the physics, and what their moves do to it. A level has one, beside its
/// LevelManager. A ring is the eye through which a pin holds a bar or chain: an object on a ring layer with
/// a body and a collider of its own, whose parent is tagged as the bar or chain.
class IPhysicMechanic {
public:
    /// That of the loaded level, or null.
    static IPhysicMechanic* Current();
    /// The hole of the loaded level that a pin stands in, or null.
    static Object* HoleBehind(const Object& pin);

    virtual void CompleteCommandHandler(ICommand& command) = 0;
    virtual void UndoCommandHandler(ICommand& command) = 0;

    /// Lets the rings at the point fall. Layer 0 stands for the first ring layer.
    virtual void CheckReleaseRing(Vec3 point, int layerRing) = 0;
    /// Pins the rings of the first ring layer that are at the point. In two dimensions only the rings of a
    /// bar or chain that is a root object can be pinned.
    virtual void CheckFixedRing(Vec3 point) = 0;

    virtual bool Raycast(const Ray& ray, Object*& hitObject, float distance, LayerMask mask) const = 0;
    virtual bool SphereCheck(Vec3 point, Object*& hitObject, float radius, LayerMask mask) const = 0;

    /// Whether a pin may go into the hole at the point.
    virtual bool CheckHole(Vec3 point) const = 0;
    /// Whether no bar lies in front of the screw at the point.
    virtual bool CheckScrew(Vec3 point) const = 0;
    /// Whether neither a bar nor a part of a special screw does.
    virtual bool CheckActiveScrew(Vec3 point) const = 0;

protected:
    ~IPhysicMechanic() = default;
};

} // namespace game
