/*
 * Steps a 64-bit state by a constant and scrambles it into each result; the ranges and fractions
 * are derived from that.
 */
#include "platform/random.h"

#include <cstdlib>
#include <random>

namespace platform {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

uint64_t Random::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    // Taken in 64 bits, since the distance between two ints can overflow an int. Range(5, 2) has a
    // span of -3 and yields 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so rounding never lifts the result to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

} // namespace platform
