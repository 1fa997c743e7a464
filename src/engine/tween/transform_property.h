#pragma once

#include "engine/scene/object.h"

namespace engine {

/// One of an object's three-number properties, so that a kind of tween is written once for them all.
struct TransformProperty {
    Vec3 (*get)(const Object&);
    void (*set)(Object&, Vec3);
};

inline constexpr TransformProperty kPosition{[](const Object& object) { return object.Position(); },
                                             [](Object& object, Vec3 value) { object.SetPosition(value); }};

inline constexpr TransformProperty kLocalPosition{
    [](const Object& object) { return object.LocalPosition(); },
    [](Object& object, Vec3 value) { object.SetLocalPosition(value); }};

inline constexpr TransformProperty kLocalScale{
    [](const Object& object) { return object.LocalScale(); },
    [](Object& object, Vec3 value) { object.SetLocalScale(value); }};

inline constexpr TransformProperty kLocalAngles{
    [](const Object& object) { return ToEuler(object.LocalRotation()); },
    [](Object& object, Vec3 value) { object.SetLocalRotation(FromEuler(value)); }};

} // namespace engine
