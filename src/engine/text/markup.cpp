/*
 * Turns a UTF-8 text with optional tags into a flat list of characters, each stamped with the
 * size, weight, colour and link in force where it stood. One reader walks the text once from left
 * to right: a known tag changes the open state, and other text becomes characters. Line breaking
 * comes later and sees '\n' characters, not tags. The inline pictures are one list shared by the
 * whole program, so they have to be set before a text that uses them is read.
 */
#include "engine/text/markup.h"

#include <cctype>
#include <charconv>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kInlineSpriteAdvance = 1.15f; // ems, for a square picture

std::vector<Sprite>& InlineSprites() {
    static std::vector<Sprite> sprites;
    return sprites;
}

// Named colours match in small letters only, as nothing folds the case of a tag's value; anything
// else goes to Color::Parse.
std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, uint32_t> kNames[] = {
        {"black", 0x000000},  {"white", 0xFFFFFF},  {"red", 0xE5304F},
        {"green", 0x43B649},  {"blue", 0x2052D1},   {"yellow", 0xFFE23D},
        {"orange", 0xFFA51F}, {"purple", 0xA020F0}, {"cyan", 0x00FFFF}};
    for (const auto& [name, rgb] : kNames) {
        if (name == text) return Color::Hex(rgb);
    }
    return Color::Parse(text);
}

// Reads the number at the front and ignores what follows it, which lets "120%" give 120. Empty if
// the text does not start with a number or the number is out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return {};
    return number;
}

template <class T>
void PopIfAny(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
}

/// Tracks the open tags while a text is read from left to right.
class MarkupReader {
public:
    explicit MarkupReader(const TextStyle& style) : style(style) {}

    StyledText Read(std::string_view text) {
        while (!text.empty()) {
            const size_t close = style.rich && text.front() == '<' ? text.find('>') : text.npos;
            // For an unknown tag only the '<' is taken below, so the rest of it is then read as
            // ordinary text.
            if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else if (const char32_t code = TakeCodePoint(text); code != '\r') {
                Append(code == '\t' ? ' ' : code);
            }
        }
        return std::move(result);
    }

private:
    // The reference points into the growing list, so it holds only until the next character is
    // appended.
    PlacedGlyph& Append(char32_t code) {
        PlacedGlyph placed{.glyph = FindGlyph(bold ? FontWeight::ExtraBold : style.weight, code),
                           .size = sizes.empty() ? style.size : sizes.back(),
                           .underlined = underlined,
                           .link = link};
        if (!colors.empty()) placed.color = colors.back();
        result.characters.push_back({code, placed});
        return result.characters.back().placed;
    }

    /// False if this is not a tag that we know.
    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        std::string name(tag.substr(0, equals));
        for (char& letter : name)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);

        if (name == "color") return OpenColor(value);
        if (name == "size") return OpenSize(value);
        if (name == "sprite") return AppendSprite(value);
        if (name == "/color") {
            PopIfAny(colors);
        } else if (name == "/size") {
            PopIfAny(sizes);
        } else if (name == "b" || name == "/b") {
            // A plain switch, not a stack: one closing tag ends bold however many opened it, and
            // the style's own weight returns.
            bold = name == "b";
        } else if (name == "u" || name == "/u") {
            underlined = name == "u";
        } else if (name == "br") {
            Append('\n');
        } else if (name == "link") {
            link = static_cast<int>(result.links.size());
            result.links.emplace_back(value);
        } else if (name == "/link") {
            link = -1;
        } else {
            return false;
        }
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ParseColor(value);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        const std::optional<float> number = ParseNumber<float>(value);
        // Written as "not above zero" so that NaN is refused along with zero and negative sizes.
        if (!number || !(*number > 0)) return false;
        // A percentage is of the style's size, not of the enclosing tag's: with a style of 48,
        // 120% gives 57.6 at any depth.
        sizes.push_back(value.ends_with('%') ? style.size * *number / 100 : *number);
        return true;
    }

    bool AppendSprite(std::string_view value) {
        constexpr char32_t kObjectReplacement = 0xFFFC;
        const std::optional<size_t> index = ParseNumber<size_t>(value);
        if (!index) return false;
        // A number with no picture behind it swallows the tag and draws nothing; only an
        // unreadable number leaves the tag in the text.
        if (*index >= InlineSprites().size() || !InlineSprites()[*index]) return true;
        PlacedGlyph& placed = Append(kObjectReplacement);
        placed.sprite = InlineSprites()[*index];
        // Follows the picture's shape: one twice as wide as it is high advances 2.3 ems.
        placed.glyph.advance = kInlineSpriteAdvance * placed.sprite.Size().x / placed.sprite.Size().y;
        return true;
    }

    const TextStyle& style;
    StyledText result;
    std::vector<Color> colors;
    std::vector<float> sizes;
    bool bold = false;
    bool underlined = false;
    int link = -1;
};

} // namespace

void SetInlineSprites(std::vector<Sprite> sprites) {
    InlineSprites() = std::move(sprites);
}

StyledText ApplyMarkup(std::string_view text, const TextStyle& style) {
    return MarkupReader(style).Read(text);
}

} // namespace engine
