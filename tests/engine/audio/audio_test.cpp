/*
 * Listens to the engine through a loopback device, checks that clips keep time without one, and
 * measures the built sound files for level, length and clicks. HeardPeak moves playback on as it
 * measures, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/content.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wave.h"
#include "engine/frames.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kRate = 32000;

/// As a fraction of full scale.
double Peak(const std::vector<int16_t>& samples) {
    // The samples must not be empty. Negating as int lets -32768 become 32768, which int16_t
    // cannot hold.
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max<int>(-low, high) / 32768.0;
}

/// Of the loudest tenth of a second, in dB below full scale.
double Loudness(const Wave& wave) {
    const size_t window = wave.sampleRate / 10;
    int64_t energy = 0;
    int64_t most = 0;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        energy += wave.samples[i] * wave.samples[i];
        // Once the window is full, the oldest sample leaves as a new one enters. The sum needs 64
        // bits: at 32 kHz it covers 3200 squares of up to 2^30.
        if (i >= window) energy -= wave.samples[i - window] * wave.samples[i - window];
        most = std::max(most, energy);
    }
    return 20 * std::log10(std::sqrt(static_cast<double>(most) / window) / 32768);
}

double HeardPeak(float seconds) {
    return Peak(Listen(RoundToInt(seconds * kRate)));
}

TEST(Audio, PitchMutingAndLoopsAreHeard) {
    ASSERT_TRUE(OpenLoopbackAudioDevice(kRate));
    constexpr double kSilence = 0.001;
    AudioSource& source = ActiveScene().Create("speaker").Add<AudioSource>();
    const AudioClip drill("drill");
    const float length = DecodeWave(ReadContent("sounds/drill.wav"))->Seconds();

    source.pitch = 2;
    source.PlayOneShot(drill);
    // At double pitch the clip ends at half its length, so the next stretch, from 0.55 to 0.95 of
    // it, is silent where normal pitch would still sound.
    EXPECT_GT(HeardPeak(length * 0.55f), 0.05);
    EXPECT_LT(HeardPeak(length * 0.4f), kSilence);

    source.clip = drill;
    source.loop = true;
    source.Play();
    // Passes the time of several plays unmeasured, so what is heard next must come from looping.
    HeardPeak(length * 2);
    EXPECT_GT(HeardPeak(length), 0.05);
    source.SetMuted(true);
    // Lets the change take hold before silence is expected.
    HeardPeak(0.1f);
    EXPECT_LT(HeardPeak(length), kSilence);

    source.SetMuted(false);
    source.object.SetActive(false);
    HeardPeak(0.1f);
    EXPECT_LT(HeardPeak(length), kSilence);
    CloseAudioDevice();
}

TEST(Audio, WithoutADeviceAClipStillTakesItsTime) {
    AudioSource& source = ActiveScene().Create("speaker").Add<AudioSource>();
    source.PlayOneShot(AudioClip("no_such_sound"));
    source.clip = AudioClip("drill");
    source.Play();
    RunSeconds(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, EveryBuiltSoundIsSoftLevelMatchedAndFreeOfClicks) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath("sounds"))) {
        if (entry.path().extension() != ".wav") continue;
        const std::string name = entry.path().filename();
        SCOPED_TRACE(name);
        const std::optional<Wave> wave = DecodeWave(ReadContent("sounds/" + name));
        ASSERT_TRUE(wave);
        EXPECT_LE(Peak(wave->samples), 0.51);
        // Accepts -30 to -16 dB.
        EXPECT_NEAR(Loudness(*wave), -23, 7);
        if (name.starts_with("music_")) {
            EXPECT_NEAR(wave->samples.front(), wave->samples.back(), 600) << "the loop has a seam";
        } else {
            EXPECT_LT(wave->Seconds(), 4);
            // A limit of about 163 in sample units; a sound that starts or stops further from zero
            // clicks.
            EXPECT_LT(Peak({wave->samples.front(), wave->samples.back()}), 0.005);
        }
        ++count;
    }
    // Without this, a folder with no sounds would pass.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace engine
