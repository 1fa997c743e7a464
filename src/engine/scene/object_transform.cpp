/*
 * Caches each object's world matrix and world rotation over its local position, rotation and
 * scale. The setters mark an object and its descendants stale, and the next read rebuilds the
 * cache, the parent's first. World-space setters convert their value through the parent and end in
 * the local setters.
 */
#include <cmath>

#include "engine/scene/object.h"

namespace engine {
namespace {

// Measures where the rotated x axis points in the xy plane: a quarter turn about z gives 90.
float AngleOf(Quat rotation) {
    const Vec3 right = rotation * Vec3(1, 0, 0);
    return Degrees(std::atan2(right.y, right.x));
}

Quat AboutZ(float degrees) {
    return glm::angleAxis(Radians(degrees), Vec3(0, 0, 1));
}

} // namespace

void Object::InvalidateWorld() {
    if (worldIsStale) return; // Then so is every descendant.
    worldIsStale = true;
    for (Object* child : children) child->InvalidateWorld();
}

const Mat4& Object::WorldMatrix() const {
    if (worldIsStale) {
        Mat4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = Vec4(localPosition, 1);
        world = parent ? parent->WorldMatrix() * local : local;
        // The parent's is fresh now: the product is the one a walk up the parents would make.
        worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
        // An object turns fresh only after its parent has, which is what lets InvalidateWorld stop
        // at the first stale one.
        worldIsStale = false;
        // Counts rebuilds, not writes: three setter calls between two reads raise it by one.
        ++transformVersion;
    }
    return world;
}

uint32_t Object::TransformVersion() const {
    WorldMatrix();
    return transformVersion;
}

Object& Object::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) InvalidateWorld();
    return *this;
}

Object& Object::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) InvalidateWorld();
    return *this;
}

Object& Object::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) InvalidateWorld();
    return *this;
}

float Object::LocalAngle() const {
    return AngleOf(localRotation);
}

Object& Object::SetLocalAngle(float degrees) {
    return SetLocalRotation(AboutZ(degrees));
}

Quat Object::Rotation() const {
    WorldMatrix();
    return worldRotation;
}

Vec3 Object::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

float Object::Angle() const {
    return AngleOf(Rotation());
}

Object& Object::SetPosition(Vec3 value) {
    return SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

Object& Object::SetRotation(Quat value) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left:
    // 90 degrees under a parent at 30 becomes a local 60.
    return SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Object& Object::SetAngle(float degrees) {
    return SetRotation(AboutZ(degrees));
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 basis(WorldMatrix());
    // A scale of zero on an axis flattens the basis, which then has no inverse; the origin is
    // returned instead of infinities.
    if (std::abs(glm::determinant(basis)) < 1e-30f) return Vec3(0);
    return glm::inverse(basis) * (worldPoint - Position());
}

} // namespace engine
