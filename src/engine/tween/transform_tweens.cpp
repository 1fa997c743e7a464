/*
 * Builds the tweens that move, scale and turn an object. The public functions choose a property
 * and hand over to a helper: vector and single-axis changes go on to TweenProperty, while
 * rotations, jumps and paths give LaunchMotion a prepare function of their own. That function
 * reads the object's state and returns a Motion, made of a function that shows the state at a
 * given progress and the size of the change. The lambdas hold the object by reference, and the
 * object is also passed as the owner.
 */
#include <algorithm>
#include <cmath>

#include "engine/tween/playback.h"
#include "engine/tween/transform_property.h"

namespace engine {
namespace {

// The values index a Vec3, so x, y and z must stay 0, 1 and 2.
enum Axis { kX, kY, kZ };

Tween Change(Object& object, TransformProperty property, Vec3 to, float seconds) {
    return TweenProperty(
        object, [&object, property] { return property.get(object); }, to, seconds,
        [&object, property](Vec3 value) { property.set(object, value); });
}

Tween ChangeAxis(Object& object, TransformProperty property, Axis axis, float to, float seconds) {
    return TweenProperty(
        object, [&object, property, axis] { return property.get(object)[axis]; }, to, seconds,
        [&object, property, axis](float value) {
            // Read afresh at each step, so the other two axes keep what anything else gave them
            // meanwhile: TweenMoveX and TweenMoveY can run together on one object.
            Vec3 whole = property.get(object);
            whole[axis] = value;
            property.set(object, whole);
        });
}

Tween Rotate(Object& object, Quat (Object::*get)() const, Object& (Object::*set)(Quat), Vec3 degrees,
             float seconds) {
    return Tween(LaunchMotion(object, seconds, [=, &object](bool relative) -> Motion {
        const Quat start = (object.*get)();
        if (relative) {
            // Scales the angles instead of blending two quaternions, which would lose whole turns:
            // at t = 0.5, a turn of 360 degrees stands at 180. Multiplying on the right turns
            // about the object's own axes.
            return {[=, &object](float t) { (object.*set)(start * FromEuler(degrees * t)); },
                    glm::length(degrees)};
        }
        const Quat end = FromEuler(degrees);
        // A quaternion and its negative are the same rotation, so abs picks the shorter angle.
        // Rounding can push the dot product above 1, where acos gives NaN, hence the min. A dot of
        // 0.7071 gives about 1.571 radians, a size of 90 degrees.
        const float angle = 2 * std::acos(std::min(1.0f, std::abs(glm::dot(start, end))));
        return {[=, &object](float t) { (object.*set)(glm::normalize(glm::slerp(start, end, t))); },
                Degrees(angle)};
    }));
}

Tween Jump(Object& object, TransformProperty property, Vec3 to, float height, int jumps, float seconds) {
    const auto prepare = [=, &object](bool relative) -> Motion {
        const Vec3 start = property.get(object);
        const Vec3 end = relative ? start + to : to;
        const auto show = [=, &object](float progress) {
            // 4 * arc * (1 - arc) is 0 at both ends of a jump and 1 in its middle. With 2 jumps of
            // height 3, progress 0.25 gives arc 0.5 and a lift of 3; at 0.5 and at 1 fract wraps
            // to 0, which puts the object back on the line.
            const float arc = glm::fract(progress * jumps);
            property.set(object, glm::mix(start, end, progress) + Vec3(0, 4 * height * arc * (1 - arc), 0));
        };
        return {show, glm::distance(start, end)};
    };
    // Linear gives each jump an equal share of the time; a later SetEase replaces it.
    return Tween(LaunchMotion(object, seconds, prepare)).SetEase(Ease::Linear);
}

// Takes off whole segments until the remaining distance falls inside one. With segments of 3 and
// 5, distance 4 leaves 1, a fifth of the way along the second. Zero-length segments are passed
// over, so nothing is divided by zero, and a distance at or past the total gives the last point.
// `points` must not be empty.
Vec3 PointAlong(const std::vector<Vec3>& points, float distance) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        if (length > 0 && distance < length) return Lerp(points[i - 1], points[i], distance / length);
        distance -= length;
    }
    return points.back();
}

} // namespace

Tween TweenMove(Object& object, Vec3 to, float seconds) {
    return Change(object, kPosition, to, seconds);
}

Tween TweenMoveX(Object& object, float to, float seconds) {
    return ChangeAxis(object, kPosition, kX, to, seconds);
}

Tween TweenMoveY(Object& object, float to, float seconds) {
    return ChangeAxis(object, kPosition, kY, to, seconds);
}

Tween TweenMoveZ(Object& object, float to, float seconds) {
    return ChangeAxis(object, kPosition, kZ, to, seconds);
}

Tween TweenLocalMove(Object& object, Vec3 to, float seconds) {
    return Change(object, kLocalPosition, to, seconds);
}

Tween TweenLocalMoveX(Object& object, float to, float seconds) {
    return ChangeAxis(object, kLocalPosition, kX, to, seconds);
}

Tween TweenLocalMoveY(Object& object, float to, float seconds) {
    return ChangeAxis(object, kLocalPosition, kY, to, seconds);
}

Tween TweenLocalMoveZ(Object& object, float to, float seconds) {
    return ChangeAxis(object, kLocalPosition, kZ, to, seconds);
}

Tween TweenScale(Object& object, Vec3 to, float seconds) {
    return Change(object, kLocalScale, to, seconds);
}

Tween TweenScale(Object& object, float to, float seconds) {
    return TweenScale(object, Vec3(to), seconds);
}

Tween TweenScaleX(Object& object, float to, float seconds) {
    return ChangeAxis(object, kLocalScale, kX, to, seconds);
}

Tween TweenScaleY(Object& object, float to, float seconds) {
    return ChangeAxis(object, kLocalScale, kY, to, seconds);
}

Tween TweenRotate(Object& object, Vec3 degrees, float seconds) {
    return Rotate(object, &Object::Rotation, &Object::SetRotation, degrees, seconds);
}

Tween TweenLocalRotate(Object& object, Vec3 degrees, float seconds) {
    return Rotate(object, &Object::LocalRotation, &Object::SetLocalRotation, degrees, seconds);
}

// Relative selects the branch of Rotate that scales the angles.
Tween TweenTurn(Object& object, Vec3 degrees, float seconds) {
    return TweenLocalRotate(object, degrees, seconds).Relative();
}

Tween TweenJump(Object& object, Vec3 to, float height, int jumps, float seconds) {
    return Jump(object, kPosition, to, height, jumps, seconds);
}

Tween TweenLocalJump(Object& object, Vec3 to, float height, int jumps, float seconds) {
    return Jump(object, kLocalPosition, to, height, jumps, seconds);
}

Tween TweenPath(Object& object, std::vector<Vec3> points, float seconds) {
    return Tween(
        LaunchMotion(object, seconds, [&object, points = std::move(points)](bool relative) -> Motion {
            // The starting place is the first point, so the path has one even when `points` is
            // empty.
            std::vector<Vec3> path{object.Position()};
            float length = 0;
            for (const Vec3 point : points) {
                // Relative points are offsets from the start, not from the point before: from x =
                // 2, offsets 1 and 3 give 3 and 5.
                path.push_back(relative ? path.front() + point : point);
                length += glm::distance(path.back(), path[path.size() - 2]);
            }
            return {[&object, path, length](float t) { object.SetPosition(PointAlong(path, t * length)); },
                    length};
        }));
}

} // namespace engine
