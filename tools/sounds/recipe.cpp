/*
 * Parses recipe text line by line into lists of timed notes. Each line is split into words and
 * options, and Reader picks a handler by the first word. A sound or music line starts a recipe,
 * and the lines after it add to that one. In music, chords and a part must come before the bars,
 * since each step is played by the part's instrument and checked against the chord of its bar. A
 * fault is thrown from wherever it is found and gains its line number in ReadRecipes.
 */
#include "recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace sounds {
namespace {

using Words = std::vector<std::string>;

constexpr int kStepsPerBar = 8;
constexpr int kStepsPerBeat = 2;

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

double ReadNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be used up: "4x" is refused, and so is the empty rest of a note without
    // an octave.
    Require(error == std::errc() && end == word.end(), "not a number: " + std::string(word));
    return value;
}

/// Takes a note name such as "F#" off the front of `word`; gives its semitones above C.
int TakeNoteName(std::string_view& word) {
    // A letter's place in the string is its distance from C in semitones: D is at 2, F at 5, B at
    // 11. `word` must not be empty.
    const size_t letter = std::string_view("C D EF G A B").find(word.front());
    Require(letter != word.npos, "not a note: " + std::string(word));
    const int accidental = word.substr(1).starts_with('#') ? 1 : (word.substr(1).starts_with('b') ? -1 : 0);
    word.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

double Frequency(double octave, int semitonesAboveC) {
    // A4 is the anchor: octave 4 and 9 semitones give 440 Hz, and C4 gives 261.6. Semitones below
    // 0 or above 11 run into the neighbouring octaves.
    return 440 * std::exp2(octave - 4 + (semitonesAboveC - 9) / 12.0);
}

/// "A4" or "440".
double ReadPitch(std::string_view word) {
    // A leading zero or minus is refused as a note, which keeps out a pitch of 0, by which
    // ReadStrokes would divide.
    if (word.front() > '0' && word.front() <= '9') return ReadNumber(word);
    const int semitones = TakeNoteName(word);
    return Frequency(ReadNumber(word), semitones);
}

const Instrument* ReadInstrument(const std::string& name) {
    const Instrument* instrument = FindInstrument(name);
    Require(instrument, "no such instrument: " + name);
    return instrument;
}

/// A line's plain words and its `name=value` options.
class Line {
public:
    explicit Line(const std::string& text) {
        for (const std::string& word : Split(text, ' ')) {
            // Only a word that begins with # starts a comment, so F#4 is left whole.
            if (word.front() == '#') break;
            const Words pair = Split(word, '=');
            if (pair.size() == 2) {
                options[pair[0]] = pair[1];
            } else {
                words.push_back(word);
            }
        }
    }

    double Take(const std::string& name, double fallback, double read(std::string_view) = ReadNumber) {
        // An option is removed once read, so what remains at the end was asked for by no handler.
        const auto option = options.extract(name);
        return option ? read(option.mapped()) : fallback;
    }
    void RequireAllTaken() const {
        if (!options.empty()) throw std::runtime_error("unknown option: " + options.begin()->first);
    }

    Words words;

private:
    std::map<std::string, std::string> options;
};

/// Turns a file's lines, one after another, into recipes.
class Reader {
public:
    void Read(Line line) {
        if (line.words.empty()) return;
        const std::string& first = line.words[0];
        if (first == "sound" || first == "music") {
            BeginRecipe(line);
        } else {
            Require(!recipes.empty(), "expected 'sound NAME' or 'music NAME'");
            if (first == "chords") {
                ReadChords(line.words);
            } else if (first == "part") {
                BeginPart(line);
            } else if (first == "|") {
                ReadBars(line.words);
            } else {
                ReadStrokes(line);
            }
        }
        // Comes after the handler, which takes the options it knows. On a sound line, tempo is
        // left over and refused.
        line.RequireAllTaken();
    }

    std::vector<Recipe> recipes;

private:
    struct Chord {
        int root = 0; ///< semitones above C
        bool minor = false;
    };
    struct Part {
        const Instrument* instrument = nullptr;
        double gain = 1;
        double octave = 4; ///< of the chords' roots
        double ring = 0;   ///< s; 0 for the written length
        int times = 1;     ///< that each line of bars is played
        int step = 0;      ///< the next one to be read
    };

    void BeginRecipe(Line& line) {
        Require(line.words.size() == 2, "expected one name");
        recipes.push_back(
            {.name = line.words[1], .level = line.Take("level", 0), .room = line.Take("room", 0)});
        chords.clear();
        part = {};
        if (line.words[0] == "music") {
            // Tempo 100 gives 60 / 100 / 2 = 0.3 s a step, 2.4 s a bar.
            stepLength = 60 / line.Take("tempo", 100) / kStepsPerBeat;
            swing = line.Take("swing", 0);
        }
    }

    /// START INSTRUMENT PITCHES LENGTH
    void ReadStrokes(Line& line) {
        Require(line.words.size() == 4, "expected START INSTRUMENT PITCH LENGTH");
        // Commas part strokes that follow one another, plus signs part pitches struck together:
        // "C4+E4,G4" is a two-note stroke, then a single note.
        const Words run = Split(line.words[2], ',');
        Require(!run.empty(), "expected a pitch");
        const double firstPitch = ReadPitch(Split(run[0], '+').at(0));
        // `to` becomes a ratio to the first pitch, and every note of the line glides by it: from
        // 440 to 880 is 2, so a later 660 ends at 1320.
        Note note{.instrument = ReadInstrument(line.words[1]),
                  .start = ReadNumber(line.words[0]),
                  .length = ReadNumber(line.words[3]),
                  .glide = line.Take("to", firstPitch, ReadPitch) / firstPitch,
                  .gain = line.Take("gain", 1)};
        const double every = line.Take("every", 0.08);
        const double fade = line.Take("fade", 1);
        // Three pitches with times=2 make six strokes; times=1.5 makes five, as the loop runs
        // while below 4.5.
        const double strokes = run.size() * line.Take("times", 1);
        // A negative start would become a huge sample position in the mix, and a note's envelope
        // divides by its length.
        Require(note.start >= 0 && note.length > 0 && every >= 0, "times must be positive");

        for (int stroke = 0; stroke < strokes; ++stroke) {
            for (const std::string& pitch : Split(run[stroke % run.size()], '+')) {
                note.pitch = ReadPitch(pitch);
                recipes.back().notes.push_back(note);
            }
            note.start += every;
            note.gain *= fade;
        }
    }

    void ReadChords(const Words& words) {
        Require(stepLength > 0, "only music has chords");
        for (size_t i = 1; i < words.size(); ++i) {
            std::string_view word = words[i];
            const int root = TakeNoteName(word);
            Require(word.empty() || word == "m", "not a chord: " + words[i]);
            // Roots from G up lie below the octave's C, which keeps neighbouring chords close.
            chords.push_back({root >= 7 ? root - 12 : root, word == "m"});
        }
        // Counted anew over all chords so far, so a further chords line lengthens the loop: four
        // chords at 0.3 s a step give 9.6 s.
        recipes.back().loopLength = chords.size() * kStepsPerBar * stepLength;
    }

    void BeginPart(Line& line) {
        Require(line.words.size() == 2, "expected one instrument");
        part = {.instrument = ReadInstrument(line.words[1]),
                .gain = line.Take("gain", 1),
                .octave = line.Take("octave", 4),
                .ring = line.Take("ring", 0),
                .times = static_cast<int>(line.Take("times", 1)),
                .step = static_cast<int>(line.Take("bar", 1) - 1) * kStepsPerBar};
    }

    void ReadBars(const Words& words) {
        Require(part.instrument, "bars belong to a part");
        Words steps;
        for (const std::string& word : words) {
            if (word != "|") steps.push_back(word);
            Require(word != "|" || steps.size() % kStepsPerBar == 0, "a bar has eight steps");
        }
        for (int pass = 0; pass < part.times; ++pass) {
            // `part.step` moves on over rests and held steps too and is kept between lines, so the
            // next line of bars continues where this one ended.
            for (size_t i = 0; i < steps.size(); ++i, ++part.step) {
                if (steps[i] == "." || steps[i] == "-") continue;
                // The steps "1 - - ." hold the note for three; a hold ends with the line at the
                // latest.
                size_t held = 1;
                while (i + held < steps.size() && steps[i + held] == "-") ++held;
                AddStep(steps[i], held);
            }
        }
    }

    void AddStep(const std::string& word, size_t heldSteps) {
        const size_t bar = part.step / kStepsPerBar;
        Require(bar < chords.size(), "more bars than chords");
        // Step 3 is an off-beat: at 0.3 s a step and a swing of 0.5 it starts at 1.05 s, not 0.9,
        // and at 0.8 of the part's gain.
        const bool offBeat = part.step % kStepsPerBeat != 0;
        for (const double pitch : StepPitches(word, chords[bar])) {
            recipes.back().notes.push_back({.instrument = part.instrument,
                                            .start = (part.step + (offBeat ? swing : 0)) * stepLength,
                                            .length = std::max(part.ring, heldSteps * stepLength),
                                            .pitch = pitch,
                                            .gain = part.gain * (offBeat ? 0.8 : 1)});
        }
    }

    std::vector<double> StepPitches(const std::string& word, Chord chord) const {
        // A G chord has root -5, so at octave 4 its root is G3, 196 Hz, and "5" is the D above, at
        // 2 semitones.
        const auto above = [&](int semitones) { return Frequency(part.octave, chord.root + semitones); };
        const int third = chord.minor ? 3 : 4;
        if (word == "*") return {above(0), above(third), above(7)};
        if (word == "1") return {above(0)};
        if (word == "3") return {above(third)};
        if (word == "5") return {above(7)};
        if (word == "8") return {above(12)};
        if (word == "10") return {above(12 + third)};
        // Any other word is a pitch of its own, untouched by the chord and the part's octave.
        return {ReadPitch(word)};
    }

    std::vector<Chord> chords; ///< one for each bar
    Part part;
    double stepLength = 0; ///< s
    double swing = 0;      ///< steps by which off-beats come late
};

} // namespace

std::vector<Recipe> ReadRecipes(std::istream& text) {
    Reader reader;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        try {
            reader.Read(Line(line));
        } catch (const std::exception& fault) {
            throw std::runtime_error(std::to_string(number) + ": " + fault.what());
        }
    }
    return std::move(reader.recipes);
}

} // namespace sounds
