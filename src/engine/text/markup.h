#pragma once

#include "engine/text/text_layout.h"

namespace engine {

/// A text with its tags applied, not yet broken into lines.
struct StyledText {
    struct Character {
        char32_t code;
        /// With no origin yet.
        PlacedGlyph placed;
    };

    std::vector<Character> characters;
    std::vector<std::string> links;
};

StyledText ApplyMarkup(std::string_view text, const TextStyle& style);

} // namespace engine
