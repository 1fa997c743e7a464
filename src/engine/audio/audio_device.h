#pragma once

#include <cstdint>
#include <vector>

// Until a device is opened, and when there is none, sources work as usual and nothing is heard.
namespace engine {

/// The system's default output. False when there is none.
bool OpenAudioDevice();

/// A mono device that plays only into Listen; for tests.
bool OpenLoopbackAudioDevice(int sampleRate);
/// The next `sampleCount` samples of the loopback device.
std::vector<int16_t> Listen(int sampleCount);

/// Silences everything, or lets it go on from where it was.
void SuspendAudio(bool suspended);

void CloseAudioDevice();

} // namespace engine
