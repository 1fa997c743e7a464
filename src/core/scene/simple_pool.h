#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// Reuses short-lived objects. There is a pool for each template, told apart by address, so a template must
/// stay where it is for as long as it is used. Pooled objects live under PrefabStorage and outlast the level.
class SimplePool {
public:
    /// The object that has waited longest, or else a new one.
    static Object& Spawn(const Template& source, Vec3 position, Quat rotation = kNoRotation,
                         bool active = true);
    static Object& Spawn(const Template& source, bool active = true) {
        return Spawn(source, Vec3(0), kNoRotation, active);
    }

    /// As Spawn, giving the object's component `T`.
    template <class T, class... Args>
    static T& Spawn(const Template& source, Args... args) {
        return *Ref<T>(Spawn(source, args...).template Get<T>());
    }

    /// Hands an object back. One that no pool made is destroyed; null is ignored.
    static void Despawn(Object* object);
    static void Despawn(Object& object) { Despawn(&object); }

    /// Makes that many more objects and leaves them waiting.
    static std::vector<Ref<Object>> Preload(const Template& source, int quantity);
    /// How many objects of the template wait.
    static int GetStackCount(const Template& source);
    /// How many pools there are, and how many places their queues hold, for a soak that watches growth.
    static int PoolCount();
    static int QueuedCount();
    /// Destroys the template's waiting objects and forgets its pool.
    static void ClearAllPoolType(const Template& source);
    /// Forgets every pool, destroying nothing.
    static void ClearPool();
};

} // namespace game
