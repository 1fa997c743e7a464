#pragma once

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

/// Follows the player from behind and above its shoulder, looking down at the floor a little ahead of it,
/// so that the room around, the cone and the figures near it read on a phone held upright.
///
/// The camera's heading (`Yaw`) is where the player faced when it took over, and only an aim turns it
/// (`Turn`): running follows the player's position but never turns the view, so that the steering thumb,
/// which is read along the view, runs the player the way it points on the screen, and a thumb held to one
/// side runs a straight line rather than a circle. Where a wall stands between the player and the camera,
/// the camera comes in in front of it; where one stands close ahead of the player, it comes in nearer and
/// looks down more steeply, eased, so that the floor rather than the wall fills the view. It stands back the
/// farther the larger the player has grown, and farther still, up to a point, where the room's far side would
/// otherwise run under the level's bar. When it takes over from another view, it glides from where the camera
/// stood. Everything runs on game time, frame by frame, so a fixed step plays it the same each time.
class ShoulderCamera : public Component {
public:
    /// What it follows.
    Ref<Object> target;
    /// Metres from the point it looks at, and degrees below the horizon: the least, as a tall window looks
    /// down more steeply so that the top of it shows floor rather than sky (`Tilt`).
    float distance = 9;
    float pitch = 55;
    /// The point looked at: so high above the target's feet and so far ahead of it. Through a camera on a
    /// window, it lies rather as far ahead as puts the target's point at `spot`, whatever the window's shape.
    float lookHeight = 1;
    float lookAhead = 2.6f;
    /// The share of the window's height, from the top, at which the point `lookHeight` above the target's
    /// feet shows: low in the middle, above the thumbs' controls, with the room ahead of it in view.
    float spot = 0.72f;
    /// Seconds in which the point looked at closes most of the way (about two thirds).
    float followEase = 0.08f;
    /// Seconds of the glide from the view it takes over.
    float glide = 0.8f;
    /// The least distance it keeps when a wall brings it in.
    float nearest = 1.5f;
    /// Seconds in which the distance closes most of the way on the target's new size (its figure's
    /// `ScaleRatio`): `distance` and `lookHeight` are for a figure of size 1 and grow in step with it.
    float growEase = 0.4f;
    /// A wall ahead of the target within `wallReach` metres along the heading, at the height looked at, is
    /// near by a share from 0 (at that reach) to 1 (at the target), which closes most of the way in
    /// `wallEase` seconds. At 1 the view looks `wallTilt` degrees more steeply down, from `wallCloser` of
    /// its distance nearer, with the target's point `wallRise` of the window's height higher than `spot`:
    /// the floor between the player and the wall spreads over more of the window, the wall over less.
    float wallReach = 5;
    float wallTilt = 10;
    float wallCloser = 0.3f;
    float wallRise = 0.08f;
    float wallEase = 0.35f;

    /// The room's floor, the middle and half its size across (x) and along (z), whose far side, seen as
    /// high as `figureHeight`, stays below `clearTop` design pixels (of the interface's 1080x1920) from the
    /// window's top: where it would run under the level's bar, the camera stands farther back, up to
    /// `farthest` times its distance. A `roomHalf` of zero is no room.
    Vec3 roomCentre{0};
    Vec2 roomHalf{0};
    float figureHeight = 1.8f;
    float clearTop = 250;
    float farthest = 1.6f;

    void OnEnable() override;
    void OnLateUpdate() override;

    /// Puts the camera where it follows from now, heading the way the target faces, with no glide.
    void Snap();
    /// Turns the heading by so many degrees, towards +x from +z, at once.
    void Turn(float degrees);
    /// Degrees from +z towards +x.
    float Yaw() const { return yaw; }
    /// Degrees below the horizon that it looks on this window, with a wall close ahead or not.
    float Tilt() const;
    /// The view's forward direction along the floor, of unit length.
    Vec3 FlatForward() const;

private:
    /// Where it would stand and how it would turn now, with the heading and focus it has.
    void Place(float blend);
    /// The distance that keeps the room's far side below `clearTop`, from `least` up to `farthest` times
    /// it, at this heading, tilt and focus.
    float KeepTheFarSideInView(float least, float down, float halfHeight) const;
    /// `Tilt` without a wall ahead.
    float PlainTilt() const;
    /// How near a wall ahead of the focus is at this heading, 0 to 1 (see `wallReach`).
    float WallNearness() const;
    /// Where it stands at so many metres back, before a wall brings it in.
    Vec3 Seat(float back, float down, float halfHeight) const;

    float yaw = 0;
    /// The target's size, eased.
    float grown = 1;
    /// The point `lookHeight` above the target's feet, eased.
    Vec3 focus{0};
    /// `WallNearness`, eased.
    float wallNear = 0;
    bool placed = false;
    /// The glide: from where, with what turn, and how far along (1: done).
    Vec3 fromPosition{0};
    Quat fromRotation{1, 0, 0, 0};
    float glided = 1;
};

} // namespace game
