#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// A hand-drawn shape: a smooth line through keys that never swings beyond them.
///
///     const Curve pop{{0, 0}, {0.7f, 1.15f}, {1, 1}};
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve{{0, 0}, {1, 1}} {}
    /// At least one key, in order of time.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    /// Holds the first and last values outside the keys.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Length() const { return keys.back().time; }

private:
    float SlopeAt(size_t key) const;

    std::vector<Key> keys;
};

} // namespace engine
