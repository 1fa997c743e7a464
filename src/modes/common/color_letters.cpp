/*
 * Looks a letter up in a fixed string whose positions match the indices of layout::kScrewColors.
 */
#include "modes/common/color_letters.h"

#include "engine/assets/json.h"

namespace game {

const layout::NamedColor& ReadColorLetter(char letter, const Json& source) {
    // The order matters too, though the assertion compares only lengths: 'g' is at 3 and picks
    // kScrewColors[3].
    constexpr std::string_view kLetters = "roygcbvp";
    static_assert(kLetters.size() == layout::kScrewColors.size());
    const size_t index = kLetters.find(letter);
    if (index == kLetters.npos)
        source.Fail(fmt::format("'{}' is not one of the colours {}", letter, kLetters));
    return layout::kScrewColors[index];
}

} // namespace game
