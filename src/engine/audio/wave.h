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

/// The samples where they lie in a file's bytes.
struct WaveView {
    int sampleRate = 0;
    std::string_view sampleBytes;

    float Seconds() const {
        const size_t samples = sampleBytes.size() / sizeof(int16_t); // an odd last byte is no sample
        return static_cast<float>(samples) / sampleRate;
    }
};

/// As DecodeWave, without the copy, which for a piece of music would take longer than a frame.
std::optional<WaveView> ViewWave(std::string_view bytes);

} // namespace engine
