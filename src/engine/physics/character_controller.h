#pragma once

#include "engine/physics/physics_3d.h"

namespace engine {

/// What a move of a character controller ran into.
struct CollisionFlags {
    bool sides = false;
    /// Something walkable under it: it stands.
    bool below = false;
    bool above = false;

    bool operator==(const CollisionFlags&) const = default;
};

/// An upright capsule that walks its object through the 3D world: it slides along walls, steps up what is
/// no higher than StepOffset(), follows the ground down slopes and steps, and falls off ledges. Nothing
/// pushes it; it is the object's collider, so rays and triggers find it. It needs no Body3D.
///
/// Move() moves at once. SimpleMove() walks it on every physics step, with gravity, so the same calls give
/// the same positions bit for bit whatever the frame rate. Metres, seconds and degrees.
class CharacterController3D final : public Collider3D {
public:
    /// `center` is the capsule's middle in the object's coordinates: half the height up for an object that
    /// stands on its feet.
    CharacterController3D(float radius, float height, Vec3 center);
    ~CharacterController3D() override;

    float Radius() const { return shape.size.x / 2; }
    float Height() const { return shape.size.y; }
    Vec3 Center() const { return shape.center; }

    /// The highest ledge it walks up onto (0.3); it also keeps to the ground over drops this high.
    float StepOffset() const { return stepOffset; }
    void SetStepOffset(float metres) { stepOffset = std::max(metres, 0.0f); }
    /// The steepest ground it stands and walks on (45); steeper is a wall.
    float SlopeLimit() const { return slopeLimit; }
    void SetSlopeLimit(float degrees);
    /// The gap it keeps from what it touches (0.01).
    float SkinWidth() const { return skinWidth; }
    void SetSkinWidth(float metres) { skinWidth = std::max(metres, 0.0001f); }
    /// Downwards, in metres a second squared, while it walks by SimpleMove (9.81).
    float Gravity() const { return gravity; }
    void SetGravity(float value) { gravity = value; }

    /// Moves by `displacement` now, as far as the world lets it, and returns what it ran into. It steps up
    /// only while standing and keeps to the ground only while moving no higher.
    CollisionFlags Move(Vec3 displacement);
    /// From the next physics step on, walks at `velocity` (its height is ignored) with gravity, until told
    /// otherwise: SimpleMove(Vec3(0)) stands. Returns IsGrounded().
    bool SimpleMove(Vec3 velocity);
    /// Whether it stood on something walkable after its last move.
    bool IsGrounded() const { return flags.below; }
    /// Of the last move.
    CollisionFlags Flags() const { return flags; }
    /// Of the last move, over the time it took (a physics step, or the frame for Move), in metres a second.
    Vec3 Velocity() const { return velocity; }
    /// What SimpleMove set, with the speed of the fall.
    Vec3 WalkVelocity() const { return walk; }
    float FallSpeed() const { return fallSpeed; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ControllerStepper;
    CollisionFlags Displace(Vec3 displacement);
    /// Where the capsule's centre ends, stepping up first or not.
    Vec3 Attempt(Vec3 centre, Vec3 displacement, bool stepUp, bool wasGrounded, CollisionFlags& met) const;
    /// Moves the capsule's centre as far along `motion` as it goes, sliding along what it meets, up to four
    /// times. A wall's slope does not lift it while `level`.
    Vec3 Slide(Vec3 centre, Vec3 motion, bool level, CollisionFlags& met) const;
    void Classify(Vec3 normal, CollisionFlags& met) const;
    void Step();

    float stepOffset = 0.3f;
    float slopeLimit = 45;
    float walkableNormalY = 0;
    float skinWidth = 0.01f;
    float gravity = Physics3D::kGravity;
    CollisionFlags flags;
    Vec3 velocity{0};
    Vec3 walk{0};
    float fallSpeed = 0;
    bool isWalking = false;
};

} // namespace engine
