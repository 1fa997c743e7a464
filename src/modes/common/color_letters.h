#pragma once

#include "puzzle/level/layout.h"

namespace engine {
class Json;
}

namespace game {

/// The screw colour that a letter of the text `source` stands for: its initial, or 'v' for purple. Throws
/// ContentError for any other letter.
const layout::NamedColor& ReadColorLetter(char letter, const Json& source);

} // namespace game
