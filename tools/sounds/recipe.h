#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "instruments.h"

namespace sounds {

/// One sound or piece of music, as the notes to play. docs/sounds.md describes how it is written.
struct Recipe {
    std::string name;
    std::vector<Note> notes;
    double loopLength = 0; ///< s; 0 for an effect
    double level = 0;      ///< dB above the standard loudness
    double room = 0;       ///< the share of reverberation
};

/// Throws std::runtime_error, whose text begins with the number of the faulty line.
std::vector<Recipe> ReadRecipes(std::istream& text);

} // namespace sounds
