/*
 * Converts between samples and the bytes of a WAV file with a fixed header of 44 bytes. Writing
 * and reading both build the header through HeaderFor, and reading accepts a file just when its
 * header equals the one that would have been written for its size and sample rate.
 */
#include "engine/audio/wave.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are copied as they lie in memory");

struct Header {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t bytesThatFollow = 0;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1; // plain samples
    uint16_t channels = 1;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerSample = 2;
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};
// The header is copied to and from files as raw bytes, so it must have no padding.
static_assert(sizeof(Header) == 44);

Header HeaderFor(uint32_t sampleRate, size_t sampleCount) {
    const auto dataBytes = static_cast<uint32_t>(sampleCount * sizeof(int16_t));
    // The count leaves out the first 8 bytes of the 44: 1000 samples give 2000 data bytes and 2036
    // here.
    return {.bytesThatFollow = dataBytes + 36,
            .sampleRate = sampleRate,
            .bytesPerSecond = sampleRate * 2,
            .dataBytes = dataBytes};
}

} // namespace

std::string EncodeWave(const Wave& wave) {
    const Header header = HeaderFor(wave.sampleRate, wave.samples.size());
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(wave.samples.data()), header.dataBytes);
    return bytes;
}

std::optional<WaveView> ViewWave(std::string_view bytes) {
    Header header;
    // At least one sample is required, so a bare header is refused.
    if (bytes.size() < sizeof header + sizeof(int16_t)) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);

    const size_t count = (bytes.size() - sizeof header) / sizeof(int16_t);
    const int sampleRate = static_cast<int>(header.sampleRate);
    // A rate too large for int turns negative and is refused. Further chunks in the file make the
    // sizes disagree, which refuses it as well.
    if (sampleRate <= 0 || header != HeaderFor(sampleRate, count)) return std::nullopt;
    return WaveView{sampleRate, bytes.substr(sizeof header, header.dataBytes)};
}

std::optional<Wave> DecodeWave(std::string_view bytes) {
    const std::optional<WaveView> view = ViewWave(bytes);
    if (!view) return std::nullopt;
    Wave wave{view->sampleRate, std::vector<int16_t>(view->sampleBytes.size() / sizeof(int16_t))};
    std::memcpy(wave.samples.data(), view->sampleBytes.data(), view->sampleBytes.size());
    return wave;
}

} // namespace engine
