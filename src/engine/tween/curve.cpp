/*
 * Evaluates a smooth curve through keys by finding the segment around a time and blending its two
 * ends with slopes worked out from the neighbouring keys.
 */
#include "engine/tween/curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The checks above leave a time strictly between the first and last keys, so this stops in
    // range. Stepping past equal times keeps `span` above zero.
    size_t next = 1;
    while (keys[next].time <= time) ++next;
    const Key& from = keys[next - 1];
    const Key& to = keys[next];

    // A cubic Hermite segment.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(size_t key) const {
    const auto chord = [this](size_t first) {
        const float span = keys[first + 1].time - keys[first].time;
        return span > 0 ? (keys[first + 1].value - keys[first].value) / span : 0;
    };
    if (key == 0) return chord(0);
    if (key + 1 == keys.size()) return chord(key - 1);

    // Level at peaks and troughs; elsewhere the harmonic mean, which keeps the line between its keys.
    const float before = chord(key - 1);
    const float after = chord(key);
    // Chords of 1 and 3 give 1.5. A zero chord gives 0 here too, which keeps two of them from
    // dividing 0 by 0.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

} // namespace engine
