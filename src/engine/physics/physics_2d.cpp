/*
 * Answers 2D queries by walking the colliders registered in World2D and testing their current
 * outlines, so no simulation step is needed first. The point and single-result queries all reduce
 * to OverlapCircleAll, while Raycast intersects the ray with each collider's z plane.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/physics/world_2d.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : World2D::Get().Colliders()) {
        if (mask & MaskOf(collider->object.Layer()) && collider->Overlaps(center, radius)) {
            found.push_back(collider);
        }
    }
    // Smaller z is in front; equal depths keep the world's order.
    std::stable_sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->object.Position().z < b->object.Position().z;
    });
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    return OverlapCircleAll(point, 0, mask);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    const std::vector<Collider2D*> found = OverlapCircleAll(center, radius, mask);
    return found.empty() ? nullptr : found.front();
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    return OverlapCircle(point, 0, mask);
}

Collider2D* Physics2D::Raycast(const Ray& ray, float distance, LayerMask mask) {
    const Vec3 direction = glm::normalize(ray.direction);
    // A ray parallel to the xy plane never crosses a collider's plane, and dividing by zero is
    // avoided.
    if (direction.z == 0) return nullptr;
    Collider2D* nearest = nullptr;
    for (Collider2D* collider : World2D::Get().Colliders()) {
        if (!(mask & MaskOf(collider->object.Layer()))) continue;
        const float along = (collider->object.Position().z - ray.origin.z) / direction.z;
        // The first hit may lie exactly at the limit, later ones must be strictly nearer. With
        // distance 10, two colliders both 10 along yield the earlier in the list.
        const bool isNearer = along >= 0 && (nearest ? along < distance : along <= distance);
        if (isNearer && collider->Overlaps(ray.origin + direction * along)) {
            nearest = collider;
            distance = along;
        }
    }
    return nearest;
}

int Physics2D::BodyCount() {
    return World2D::Get().BodyCount();
}

bool Physics2D::IsAtRest() {
    const std::vector<Body2D*>& bodies = World2D::Get().Bodies();
    // Static and kinematic bodies are ignored, even while moving, and a world without bodies
    // counts as at rest.
    return std::none_of(bodies.begin(), bodies.end(), [](const Body2D* body) {
        return body->Type() == BodyType::Dynamic && body->IsAwake();
    });
}

} // namespace engine
