#pragma once

#include <string_view>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 32000; // Hz

using Samples = std::vector<float>;

struct Instrument;

/// One stroke of an instrument.
struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;  ///< s
    double length = 0; ///< s that a struck note rings, or a blown one is held
    double pitch = 0;  ///< Hz
    double glide = 1;  ///< the pitch at the end over the pitch at the start
    double gain = 1;
};

/// Null when there is none of that name.
const Instrument* FindInstrument(std::string_view name);

/// The note alone, at a gain of 1 and from its first sample; it begins and ends in silence.
Samples Perform(const Note& note);

} // namespace sounds
