#pragma once

#include <vector>

#include "engine/math/ray.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"

namespace engine {

/// Questions about the enabled 2D colliders, triggers included. They are answered from the objects'
/// transforms as they are now, which is also what the player sees. Lists run front to back.
class Physics2D {
public:
    static constexpr float kGravity = 9.81f; // Units a second squared, downwards.

    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask);
    /// The frontmost, or null.
    static Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask);
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask);

    /// The first collider that the ray passes through, each lying flat at its object's z; or null.
    static Collider2D* Raycast(const Ray& ray, float distance, LayerMask mask);

    /// How many bodies are in the world, counting each collider that has no Body2D as one.
    static int BodyCount();
    /// No dynamic body is awake.
    static bool IsAtRest();
};

} // namespace engine
