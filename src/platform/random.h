#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace platform {

/// Pseudo-random numbers (SplitMix64) that are the same for the same seed with every compiler.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// The game's generator. Unless it is given a seed, it differs from run to run.
    static Random& Shared();

    void Seed(uint64_t seed) { state = seed; }
    /// A separate generator, seeded from this one.
    Random Fork() { return Random(Next()); }

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// From `min` to `max`.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    float Value();

    /// An element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state;
};

} // namespace platform
