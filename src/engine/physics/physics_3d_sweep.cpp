/*
 * Answers two questions for an upright capsule that moves itself: what it meets first along a
 * straight path, and which move takes it out of what it already overlaps. Both walk the mover's
 * obstacles, call World3D::Bound before reading an obstacle's box, and run Bullet's exact test
 * only where the boxes overlap. Nothing is moved here; the caller applies the result.
 */
#include "engine/physics/physics_3d_sweep.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "engine/physics/world_3d.h"

namespace engine::detail {
namespace {

/// The push that takes the probe out of the actor along the deepest contact, or zero.
Vec3 PushOutOf(btCollisionObject& probe, Actor& actor) {
    struct Deepest : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet reports overlap as a negative distance. As `depth` starts at 0, contacts that
            // merely touch or are still apart never count, and the push stays zero.
            if (point.getDistance() >= depth) return 0;
            depth = point.getDistance();
            // The normal points from the second object toward the first.
            out = first->getCollisionObject() == probe ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            return 0;
        }
        const btCollisionObject* probe = nullptr;
        btScalar depth = 0;
        btVector3 out{0, 0, 0};
    } result;
    result.probe = &probe;
    World3D::Get().Contacts(probe, actor, result);
    // `depth` is negative, hence the sign: a contact at -0.05 with `out` (0, 1, 0) gives a push of
    // (0, 0.05, 0).
    return FromNative(result.out * -result.depth);
}

} // namespace

std::optional<SweepHit> SweepCapsule(const Collider3D& mover, float radius, float height, Vec3 from,
                                     Vec3 direction, float distance) {
    if (!(distance > 0)) return std::nullopt;
    // Bullet measures a capsule between the centres of its caps, not tip to tip: radius 0.3 and
    // height 1.8 give 1.2. A height under two radii leaves a sphere.
    btCapsuleShape capsule(radius, std::max(height - 2 * radius, 0.0f));
    const btTransform start(btQuaternion::getIdentity(), ToNative(from));
    const btTransform end(btQuaternion::getIdentity(), ToNative(from + direction * distance));
    btVector3 low, high, endLow, endHigh;
    capsule.getAabb(start, low, high);
    capsule.getAabb(end, endLow, endHigh);
    // Grown to hold both ends, the box covers the whole path.
    low.setMin(endLow);
    high.setMax(endHigh);

    struct Nearest : btCollisionWorld::ConvexResultCallback {
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
            const btVector3 normal =
                normalInWorldSpace
                    ? hit.m_hitNormalLocal
                    : hit.m_hitCollisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
            // Skipping surfaces that the capsule leaves or slides along lets it move off a wall it
            // already touches. Returning the old fraction keeps the search as it was.
            if (normal.dot(direction) >= 0 || hit.m_hitFraction >= m_closestHitFraction)
                return m_closestHitFraction;
            m_closestHitFraction = hit.m_hitFraction;
            nearest = normal;
            return hit.m_hitFraction;
        }
        btVector3 direction{0, 0, 0};
        btVector3 nearest{0, 0, 0};
    };

    std::optional<SweepHit> found;
    btScalar reach = 1;
    World3D::Get().ForEachObstacle(mover, [&](Actor& actor) {
        World3D::Bound(actor);
        if (!TestAabbAgainstAabb2(low, high, actor.low, actor.high)) return;
        Nearest result;
        result.direction = ToNative(direction);
        // Starting from the best fraction so far, a later obstacle must be strictly nearer to win;
        // at a tie the earlier one stays.
        result.m_closestHitFraction = reach;
        btCollisionWorld::objectQuerySingle(&capsule, start, end, &actor.native, &actor.shape,
                                            actor.native.getWorldTransform(), result, 0);
        if (result.m_closestHitFraction >= reach) return;
        reach = result.m_closestHitFraction;
        found = SweepHit{actor.collider, FromNative(result.nearest.safeNormalize()), reach * distance};
    });
    return found;
}

Vec3 PushOut(const Collider3D& mover, float radius, float height, Vec3 at) {
    btCapsuleShape capsule(radius, std::max(height - 2 * radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToNative(at)));
    btVector3 low, high;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), low, high);
    Vec3 push(0);
    World3D& world = World3D::Get();
    world.ForEachObstacle(mover, [&](Actor& actor) {
        World3D::Bound(actor);
        // Pushes add up over obstacles: 0.1 out of a wall and 0.05 up from a floor move it by
        // both.
        if (TestAabbAgainstAabb2(low, high, actor.low, actor.high)) push += PushOutOf(probe, actor);
    });
    return push;
}

} // namespace engine::detail
