#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ray_shapes.h"
#include "engine/physics/world_3d.h"

// The questions asked of the 3D world: rays, one at a time or a cone's worth from one point, and overlaps.
namespace engine {
namespace {

using detail::Actor;
using detail::DVec3;
using detail::Entry;
using detail::Placed;
using detail::World3D;

/// The actor's collider as it now stands.
Placed Place(const Actor& actor) {
    // The pose the object had when last refreshed, which is where it stands now.
    const btTransform& pose = actor.native.getWorldTransform();
    const btQuaternion rotation = pose.getRotation();
    return detail::Place(actor.collider->shape,
                         DVec3(FromNative(pose * ToNative(actor.collider->shape.center))),
                         glm::dquat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
}

std::vector<Collider3D*> Overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                 QueryTriggers triggers = QueryTriggers::Include) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    std::vector<Collider3D*> found;
    World3D& world = World3D::Get();
    world.ForEachSolid(mask, triggers, [&](Actor& actor) {
        if (world.Touches(probe, low, high, actor)) found.push_back(actor.collider);
    });
    return found;
}

/// Whether the ray from `from` to `to`, `distance` long, meets the actor nearer than `nearest`, which it
/// then becomes.
void TestRay(Actor& actor, const btVector3& from, const btVector3& to, float distance,
             std::optional<RaycastHit>& nearest) {
    // Most colliders are far from the ray, and their boxes say so cheaply.
    btVector3 side;
    btScalar reach = nearest ? nearest->distance / distance : 1;
    World3D::Bound(actor);
    if (!btRayAabb(from, to, actor.low, actor.high, reach, side)) return;

    const DVec3 start = DVec3(FromNative(from));
    const DVec3 span = DVec3(FromNative(to)) - start;
    const std::optional<Entry> entry = detail::Enter(Place(actor), start, span);
    if (!entry) return;
    const float along = static_cast<float>(entry->along * distance);
    if (nearest && along >= nearest->distance) return;
    nearest = RaycastHit{actor.collider, Vec3(start + span * entry->along),
                         Vec3(glm::normalize(entry->normal)), along};
}

/// A collider within reach of the rays' common origin.
struct Target {
    Actor* actor;
    Placed placed;
    /// From the origin to the nearest point of its box: no ray meets it nearer.
    float boxDistance;
    /// Its place in the world's list, which settles a tie as a single ray's test does.
    int order;
    /// Seen from above, the rays that can meet its box lie between these two directions, turning from the
    /// first towards the second; while `sided` is false, any ray may.
    Vec2 firstSide{0};
    Vec2 lastSide{0};
    bool sided = false;
};

/// From `a` to `b`, seen from above: above 0 when b lies turned from a towards +z.
float Turn(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The directions from `origin` that pass over the box seen from above, widened by a little; none when the
/// origin stands over the box or the box takes up nearly half the view.
void Side(Target& target, Vec3 origin) {
    constexpr float kWiden = 1e-3f; // radians
    const Vec3 low = FromNative(target.actor->low);
    const Vec3 high = FromNative(target.actor->high);
    const Vec2 at(origin.x, origin.z);
    if (at.x > low.x - kBoxSpare && at.x < high.x + kBoxSpare && at.y > low.z - kBoxSpare &&
        at.y < high.z + kBoxSpare)
        return;
    const Vec2 middle = Vec2((low.x + high.x) / 2, (low.z + high.z) / 2) - at;
    const float reference = std::atan2(middle.y, middle.x);
    float least = 0;
    float most = 0;
    for (const Vec2 corner :
         {Vec2(low.x, low.z), Vec2(low.x, high.z), Vec2(high.x, low.z), Vec2(high.x, high.z)}) {
        const Vec2 by = corner - at;
        const float angle = std::atan2(Turn(middle, by), glm::dot(middle, by));
        least = std::min(least, angle);
        most = std::max(most, angle);
    }
    least -= kWiden;
    most += kWiden;
    if (most - least > 3.0f) return;
    target.firstSide = {std::cos(reference + least), std::sin(reference + least)};
    target.lastSide = {std::cos(reference + most), std::sin(reference + most)};
    target.sided = true;
}

} // namespace

std::optional<RaycastHit> Physics3D::Raycast(const Ray& ray, float distance, LayerMask mask,
                                             QueryTriggers triggers) {
    const float length = glm::length(ray.direction);
    if (!(distance > 0) || !(length > 0) || !std::isfinite(distance)) return std::nullopt;
    const btVector3 from = ToNative(ray.origin);
    const btVector3 to = ToNative(ray.origin + ray.direction / length * distance);
    std::optional<RaycastHit> nearest;
    World3D::Get().ForEachSolid(mask, triggers,
                                [&](Actor& actor) { TestRay(actor, from, to, distance, nearest); });
    return nearest;
}

void Physics3D::RaycastFrom(Vec3 origin, std::span<const Vec3> directions, float distance, LayerMask mask,
                            QueryTriggers triggers, std::span<std::optional<RaycastHit>> hits) {
    const size_t count = std::min(directions.size(), hits.size());
    for (size_t i = 0; i < count; ++i) hits[i].reset();
    if (!(distance > 0) || !std::isfinite(distance)) return;
    // Only what lies within reach of the origin, found and placed once for all the rays, nearest first, so
    // that a ray stops looking once what is left lies beyond what it has met.
    static std::vector<Target> near;
    near.clear();
    const btVector3 from = ToNative(origin);
    const btVector3 low = from - btVector3(distance, distance, distance);
    const btVector3 high = from + btVector3(distance, distance, distance);
    int order = 0;
    World3D::Get().ForEachSolid(mask, triggers, [&](Actor& actor) {
        World3D::Bound(actor);
        const int place = order++;
        if (!TestAabbAgainstAabb2(low, high, actor.low, actor.high)) return;
        const Vec3 closest = glm::clamp(origin, FromNative(actor.low), FromNative(actor.high));
        near.push_back({&actor, Place(actor), glm::distance(origin, closest), place});
        Side(near.back(), origin);
    });
    std::ranges::sort(near, [](const Target& a, const Target& b) {
        return a.boxDistance != b.boxDistance ? a.boxDistance < b.boxDistance : a.order < b.order;
    });
    for (size_t i = 0; i < count; ++i) {
        const float length = glm::length(directions[i]);
        if (!(length > 0)) continue;
        const btVector3 to = ToNative(origin + directions[i] / length * distance);
        const DVec3 start = DVec3(FromNative(from));
        const DVec3 span = DVec3(FromNative(to)) - start;
        std::optional<RaycastHit>& nearest = hits[i];
        int nearestOrder = 0;
        // Seen from above; a ray that looks nearly straight up or down is tested against every box.
        const Vec2 flat(directions[i].x / length, directions[i].z / length);
        const bool isFlat = glm::length(flat) > 0.01f;
        for (const Target& target : near) {
            // Beyond the nearest met, with a hair to spare lest rounding part two that meet at once.
            const float bound = nearest ? nearest->distance + kBoxSpare : distance;
            if (target.boxDistance > bound) break;
            if (isFlat && target.sided &&
                (Turn(target.firstSide, flat) < 0 || Turn(flat, target.lastSide) < 0))
                continue;
            btVector3 side;
            btScalar reach = std::min(bound / distance, 1.0f);
            if (!btRayAabb(from, to, target.actor->low, target.actor->high, reach, side)) continue;
            const std::optional<Entry> entry = detail::Enter(target.placed, start, span);
            if (!entry) continue;
            const float along = static_cast<float>(entry->along * distance);
            // Of two met at the same distance, the one earlier in the list, as a single ray takes it.
            if (nearest &&
                (along > nearest->distance || (along == nearest->distance && target.order > nearestOrder))) {
                continue;
            }
            nearest = RaycastHit{target.actor->collider, Vec3(start + span * entry->along),
                                 Vec3(glm::normalize(entry->normal)), along};
            nearestOrder = target.order;
        }
    }
}

std::vector<Collider3D*> Physics3D::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                  QueryTriggers triggers) {
    btSphereShape sphere(radius);
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToNative(center)), mask, triggers);
}

bool Physics3D::CheckCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask) {
    if (from == to) return !OverlapSphere(from, radius, mask).empty();
    btCapsuleShape capsule(radius, glm::distance(from, to));
    const btTransform pose(shortestArcQuat({0, 1, 0}, ToNative(glm::normalize(to - from))),
                           ToNative((from + to) / 2.0f));
    return !Overlap(capsule, pose, mask).empty();
}

} // namespace engine
