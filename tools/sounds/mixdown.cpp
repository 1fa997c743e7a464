/*
 * Turns a recipe's notes into 16-bit samples at an even loudness. MixDown lays the notes over one
 * another, adds the room, then either folds the tail of music back into its loop or trims the end
 * of an effect. Loudness and peak are measured last, because the earlier steps change them.
 */
#include "mixdown.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace sounds {
namespace {

constexpr double kEffectLoudness = -19; // dB below full scale, over the loudest tenth of a second
constexpr double kMusicLoudness = -22;  // likewise
constexpr double kHighestPeak = 0.5;    // of full scale, so that sounds can overlap
constexpr double kRoomTail = 1.2;       // s

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

Samples PlayNotes(const std::vector<Note>& notes) {
    Samples mix;
    std::map<std::tuple<const Instrument*, double, double, double>, Samples> performed;
    for (const Note& note : notes) {
        // Start and gain are left out of the key because they are applied while mixing, so a
        // repeated note is performed once.
        Samples& samples = performed[{note.instrument, note.pitch, note.length, note.glide}];
        if (samples.empty()) samples = Perform(note);
        const size_t start = SampleCount(note.start);
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i] * note.gain;
    }
    return mix;
}

/// A small warm room: parallel damped echoes, smeared by two all-pass filters.
void AddRoom(Samples& mix, double share) {
    // Time for the echoes to die: the slowest goes round about 35 times in these 38400 samples,
    // and 0.8 to the 35th is about 0.0004.
    mix.resize(mix.size() + SampleCount(kRoomTail));
    Samples wet(mix.size());
    for (const size_t delay : {809, 863, 929, 983, 1031, 1087}) {
        Samples echo(mix.size());
        float muffled = 0;
        for (size_t i = delay; i < mix.size(); ++i) {
            muffled += (echo[i - delay] - muffled) * 0.6f;
            echo[i] = mix[i - delay] + muffled * 0.8f;
            wet[i] += echo[i] / 6;
        }
    }
    for (const size_t delay : {401, 163}) {
        // The copy keeps the unfiltered samples, which the loop still reads after overwriting them
        // in `wet`.
        const Samples input = wet;
        for (size_t i = delay; i < wet.size(); ++i) {
            wet[i] = input[i - delay] + (wet[i - delay] - input[i]) * 0.5f;
        }
    }
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * share;
}

/// What rings on past the end of a loop is heard at its start.
void WrapAround(Samples& mix, size_t length) {
    // A tail longer than the loop is folded more than once; a mix shorter than it is padded with
    // silence.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

double Peak(const Samples& mix) {
    double peak = 0;
    for (const float sample : mix) peak = std::max<double>(peak, std::abs(sample));
    return peak;
}

void TrimSilence(Samples& mix) {
    // About 54 dB below the peak. Trimming stops at the peak sample at the latest, as MixDown has
    // turned away silent mixes.
    const double inaudible = Peak(mix) / 500;
    while (std::abs(mix.back()) < inaudible) mix.pop_back();
}

/// The root mean square of the loudest tenth of a second.
double Loudness(const Samples& mix) {
    const size_t window = SampleCount(0.1);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        energy += mix[i] * mix[i];
        if (i >= window) energy -= mix[i - window] * mix[i - window];
        most = std::max(most, energy);
    }
    // Divided by the whole window even for a shorter sound, so a steady 0.05 s counts as 3 dB
    // quieter.
    return std::sqrt(most / window);
}

} // namespace

engine::Wave MixDown(const Recipe& recipe) {
    Samples mix = PlayNotes(recipe.notes);
    if (Peak(mix) == 0) throw std::runtime_error(" " + recipe.name + " is silent");
    if (recipe.room > 0) AddRoom(mix, recipe.room);

    const bool isMusic = recipe.loopLength > 0;
    if (isMusic) {
        WrapAround(mix, SampleCount(recipe.loopLength));
    } else {
        TrimSilence(mix);
    }

    const double wanted = std::pow(10, ((isMusic ? kMusicLoudness : kEffectLoudness) + recipe.level) / 20);
    // The smaller gain wins: at level 0, an effect of loudness 0.1 and peak 0.8 wants 1.12 but
    // gets 0.625. Samples thus stay within half of the 16-bit range, and the cast cannot overflow.
    const double gain = std::min(wanted / Loudness(mix), kHighestPeak / Peak(mix));
    engine::Wave wave{.sampleRate = kSampleRate};
    for (const float sample : mix)
        wave.samples.push_back(static_cast<int16_t>(std::lround(sample * gain * 32767)));
    return wave;
}

} // namespace sounds
