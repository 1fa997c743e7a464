/*
 * Plays clips through OpenAL, with one device, one context and a cache of loaded clips shared by
 * all the functions here. A clip is read and given a buffer when its length is first asked for or
 * a Voice first starts it, and later uses share that buffer. Each Voice owns one OpenAL source
 * that plays from it. With no context the cache still supplies lengths, but its buffers stay 0 and
 * voices have no source.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

#include "engine/assets/content.h"
#include "engine/audio/voice.h"
#include "engine/audio/wave.h"
#include "platform/log.h"
#include "platform/quiet_libraries.h"
#include "platform/storage/mapped_file.h"

namespace engine {
namespace {

struct LoadedClip {
    ALuint buffer = 0;
    float seconds = 0;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<std::string, LoadedClip> loadedClips;

bool UseDevice(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    context = device ? alcCreateContext(device, attributes) : nullptr;
    // Closing sets `context` back to null, which makes the result below false.
    if (!context || !alcMakeContextCurrent(context)) CloseAudioDevice();
    // Clips loaded while there was no device have no buffer; forgetting them lets them be loaded
    // again with one.
    loadedClips.clear();
    return context != nullptr;
}

/// Reads the file even with no device, so that a missing sound is reported in every run.
const LoadedClip& Load(const AudioClip& clip) {
    // The entry is made before the file is read, so a clip that fails stays cached with zeros and
    // is not reported at every use.
    const auto [entry, isNew] = loadedClips.try_emplace(clip.Name());
    LoadedClip& loaded = entry->second;
    if (!isNew) return loaded;

    const std::string name = "sounds/" + clip.Name() + ".wav";
    const platform::MappedFile file(ContentPath(name));
    const std::optional<WaveView> wave = ViewWave(file.Bytes());
    if (!wave) {
        platform::LogError("{}: {}", name,
                           file.Bytes().empty() ? "cannot be opened" : "not a mono 16-bit WAV file");
        return loaded;
    }

    loaded.seconds = wave->Seconds();
    if (context) {
        alGenBuffers(1, &loaded.buffer);
        // OpenAL copies the samples here, so the mapping may end when this function returns.
        alBufferData(loaded.buffer, AL_FORMAT_MONO16, wave->sampleBytes.data(),
                     static_cast<ALsizei>(wave->sampleBytes.size()), wave->sampleRate);
    }
    return loaded;
}

} // namespace

bool OpenAudioDevice() {
    const platform::QuietLibraries quiet;
    return UseDevice(alcOpenDevice(nullptr), nullptr);
}

bool OpenLoopbackAudioDevice(int sampleRate) {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    return UseDevice(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<int16_t> Listen(int sampleCount) {
    std::vector<int16_t> samples(sampleCount);
    // OpenAL counts in frames; the device is mono, so a frame is one sample and the vector is
    // filled exactly.
    alcRenderSamplesSOFT(device, samples.data(), sampleCount);
    return samples;
}

void SuspendAudio(bool suspended) {
    if (!device) return;
    if (suspended) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

void CloseAudioDevice() {
    if (context) {
        for (const auto& [name, loaded] : loadedClips) alDeleteBuffers(1, &loaded.buffer);
        alcMakeContextCurrent(nullptr);
        // Nulling `context` tells voices that outlive the device to leave OpenAL alone.
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
    loadedClips.clear();
}

float ClipLength(const AudioClip& clip) {
    // The empty clip is answered here, since Load would look for a file without a name.
    return clip ? Load(clip).seconds : 0;
}

Voice::Voice(const AudioClip& clip, float gain, float pitch, bool loop) {
    const ALuint buffer = Load(clip).buffer;
    // A buffer other than 0 exists just while a context does, so this also keeps OpenAL from being
    // called without one.
    if (buffer == 0 || pitch <= 0) return;
    alGenSources(1, &source);
    if (source == 0) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop);
    alSourcef(source, AL_PITCH, pitch);
    SetGain(gain);
    alSourcePlay(source);
}

Voice::~Voice() {
    if (source != 0 && context) alDeleteSources(1, &source);
}

void Voice::SetGain(float gain) {
    if (source != 0 && context) alSourcef(source, AL_GAIN, gain);
}

bool Voice::IsSounding() const {
    // A voice without a source keeps this value and so counts as finished.
    ALint state = AL_STOPPED;
    if (source != 0 && context) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace engine
