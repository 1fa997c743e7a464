#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sounds {

/// A timbre: sine partials, or a band of noise when it has none, under an envelope.
struct Instrument {
    enum class Envelope { Struck, Held, Swell };
    struct Partial {
        double ratio; ///< to the note's pitch
        double gain;
        double damping = 0; ///< how much faster than the note it dies, per note length
    };

    std::string_view name;
    Envelope envelope;
    double attack; ///< s
    std::vector<Partial> partials;
    double vibrato = 0; ///< as a fraction of the pitch
};

namespace {

using enum Instrument::Envelope;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPitch = kSampleRate * 0.4; // Hz; anything above would fold back as a whistle

const Instrument kInstruments[] = {
    {"marimba", Struck, 0.002, {{1, 1}, {4, 0.28, 18}, {9.9, 0.05, 60}}},
    {"bell", Struck, 0.002, {{1, 1}, {2, 0.25, 3}, {3.01, 0.1, 7}, {5.4, 0.04, 20}}},
    {"pluck",
     Struck,
     0.003,
     {{1, 1}, {2, 0.5, 3}, {3, 0.28, 7}, {4, 0.14, 12}, {5, 0.08, 18}, {6, 0.04, 26}}},
    {"keys", Struck, 0.006, {{1, 0.7}, {1.003, 0.3}, {2, 0.22, 3}, {3, 0.06, 8}, {7, 0.015, 40}}},
    {"bass", Struck, 0.008, {{1, 1}, {2, 0.5, 2}, {3, 0.2, 5}, {4, 0.07, 9}}},
    {"blip", Struck, 0.003, {{1, 1}, {2, 0.08, 6}}},
    {"wood", Struck, 0.001, {{1, 1}, {2.57, 0.45, 6}, {4.2, 0.2, 14}}},
    {"metal", Struck, 0.001, {{1, 1}, {1.51, 0.4, 2}, {2.76, 0.45, 4}, {5.4, 0.16, 9}}},
    {"pad", Held, 0.35, {{1, 0.6}, {0.997, 0.25}, {1.004, 0.25}, {2.003, 0.14}, {2.995, 0.05}}},
    {"flute", Held, 0.04, {{1, 1}, {2, 0.18}, {3, 0.06}}, 0.004},
    {"horn", Held, 0.025, {{1, 1}, {2, 0.55}, {3, 0.33, 0.5}, {4, 0.16, 1}, {5, 0.07, 2}}, 0.003},
    {"motor",
     Held,
     0.02,
     {{1, 0.7}, {2, 0.6}, {2.2, 0.3}, {3, 0.45}, {4, 0.3}, {6, 0.2}, {8.2, 0.12}},
     0.015},
    {"noise", Struck, 0.002, {}},
    {"whoosh", Swell, 0.01, {}},
};

/// Seconds that a held note takes to die after it is let go.
double Release(const Instrument& instrument) {
    return instrument.envelope == Held ? instrument.attack * 2 : 0;
}

double EnvelopeAt(const Note& note, double time) {
    const Instrument& instrument = *note.instrument;
    const double progress = time / note.length;
    const double onset = std::min(1.0, time / instrument.attack);
    switch (instrument.envelope) {
        case Struck:
            return onset * std::exp(-4 * progress) * (1 - progress * progress);
        case Held:
            return onset * std::min(1.0, 1 - (time - note.length) / Release(instrument));
        case Swell:
            return std::pow(std::sin(progress * std::numbers::pi), 2);
    }
    return 0;
}

double PitchAt(const Note& note, double time) {
    constexpr double kVibratoRate = 5.5; // Hz
    return note.pitch * std::pow(note.glide, std::min(1.0, time / note.length)) *
           (1 + note.instrument->vibrato * std::sin(kTurn * kVibratoRate * time));
}

void FillWithPartials(const Note& note, Samples& samples) {
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double pitch = PitchAt(note, time);
        for (const Instrument::Partial& partial : note.instrument->partials) {
            if (pitch * partial.ratio > kHighestPitch) continue;
            samples[i] += partial.gain * std::exp(-partial.damping * time / note.length) *
                          std::sin(phase * partial.ratio);
        }
        phase += kTurn * pitch / kSampleRate;
    }
}

/// White noise through a band-pass filter centred on the note's pitch.
void FillWithNoise(const Note& note, Samples& samples) {
    constexpr double kBandwidth = 0.7;
    auto seed = static_cast<uint32_t>(note.pitch); // a fixed seed: every build gives the same bytes
    double bandState = 0;
    double lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        seed = seed * 1664525 + 1013904223;
        const double white = static_cast<int32_t>(seed) / 2147483648.0;
        const double pitch = std::min(kHighestPitch, PitchAt(note, static_cast<double>(i) / kSampleRate));
        const double g = std::tan(std::numbers::pi * pitch / kSampleRate);
        const double band = (bandState + g * (white - lowState)) / (1 + g * (g + kBandwidth));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // A low band is narrow and holds little of the noise; this evens that out.
        samples[i] = band * std::sqrt(6000 / pitch);
    }
}

} // namespace

const Instrument* FindInstrument(std::string_view name) {
    for (const Instrument& instrument : kInstruments) {
        if (instrument.name == name) return &instrument;
    }
    return nullptr;
}

Samples Perform(const Note& note) {
    Samples samples(static_cast<size_t>((note.length + Release(*note.instrument)) * kSampleRate));
    if (note.instrument->partials.empty()) {
        FillWithNoise(note, samples);
    } else {
        FillWithPartials(note, samples);
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= EnvelopeAt(note, static_cast<double>(i) / kSampleRate);
    }
    return samples;
}

} // namespace sounds
