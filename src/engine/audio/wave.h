#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Mono 16-bit sound: the one format that the game's sounds are built in.
struct Wave {
    int sampleRate = 0; ///< Hz
    std::vector<int16_t> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
};

/// The bytes of a WAV file.
std::string EncodeWave(const Wave& wave);
/// Reads what EncodeWave writes; empty for anything else.
std::optional<Wave> DecodeWave(std::string_view bytes);

} // namespace engine
