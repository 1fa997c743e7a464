/*
 * Tweens numbers, vectors and colours from a function that gives the start value to one that takes
 * each value on the way. The public functions all lead to Interpolate, which hands LaunchMotion a
 * prepare function. TweenValue and TweenCount wrap their fixed start in Constant, so they take the
 * same path as TweenProperty.
 */
#include "engine/tween/playback.h"

namespace engine {
namespace {

template <class T>
float Length(T value) {
    return glm::length(value);
}

// Alpha weighs as much as each colour channel: a change of 1 in alpha alone has length 1.
float Length(Color value) {
    return glm::length(Vec4(value.r, value.g, value.b, value.a));
}

template <class T>
Tween Interpolate(OwnerRef owner, std::function<T()> get, T to, float seconds, std::function<void(T)> set) {
    return Tween(
        LaunchMotion(owner, seconds, [get = std::move(get), set = std::move(set), to](bool relative) {
            // `get` is called once, in the prepare step, and the start then stays fixed for the
            // whole tween. With a start of 10 and `to` of 5, a relative tween ends at 15 and an
            // absolute one at 5; the size is 5 in both cases.
            const T start = get();
            const T end = relative ? start + to : to;
            // Interpolation alone can miss the end by a rounding error.
            return Motion{[=](float progress) { set(progress == 1 ? end : Lerp(start, end, progress)); },
                          Length(end - start)};
        }));
}

template <class T>
std::function<T()> Constant(T value) {
    return [value] { return value; };
}

} // namespace

Tween TweenValue(OwnerRef owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Interpolate(owner, Constant(from), to, seconds, std::move(set));
}

Tween TweenValue(OwnerRef owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
    return Interpolate(owner, Constant(from), to, seconds, std::move(set));
}

Tween TweenValue(OwnerRef owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return Interpolate(owner, Constant(from), to, seconds, std::move(set));
}

Tween TweenValue(OwnerRef owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return Interpolate(owner, Constant(from), to, seconds, std::move(set));
}

// `set` gets the rounded value at each step, so the same number can come several times running:
// from 0 to 3, progress 0.3 gives 0.9 and progress 0.4 gives 1.2, both passed on as 1.
Tween TweenCount(OwnerRef owner, int from, int to, float seconds, std::function<void(int)> set) {
    // In doubles, which hold every int exactly.
    return Interpolate<double>(owner, Constant<double>(from), to, seconds,
                               [set = std::move(set)](double value) { set(RoundToInt(value)); });
}

Tween TweenProperty(OwnerRef owner, std::function<float()> get, float to, float seconds,
                    std::function<void(float)> set) {
    return Interpolate(owner, std::move(get), to, seconds, std::move(set));
}

Tween TweenProperty(OwnerRef owner, std::function<Vec2()> get, Vec2 to, float seconds,
                    std::function<void(Vec2)> set) {
    return Interpolate(owner, std::move(get), to, seconds, std::move(set));
}

Tween TweenProperty(OwnerRef owner, std::function<Vec3()> get, Vec3 to, float seconds,
                    std::function<void(Vec3)> set) {
    return Interpolate(owner, std::move(get), to, seconds, std::move(set));
}

Tween TweenProperty(OwnerRef owner, std::function<Color()> get, Color to, float seconds,
                    std::function<void(Color)> set) {
    return Interpolate(owner, std::move(get), to, seconds, std::move(set));
}

} // namespace engine
