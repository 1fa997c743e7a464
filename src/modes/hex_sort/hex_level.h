#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/math/color.h"

namespace engine {
class Json;
}

namespace game {

/// What a hex-sort level holds; docs/content.md describes the file.
struct HexLevel {
    static constexpr std::string_view kMode = "hexSort";
    /// Beyond these the tiles would be too small for a finger.
    static constexpr int kMostColumns = 15;
    static constexpr int kMostRows = 10;

    struct Hole {
        /// In half tiles from the left, and in rows from the top.
        int column = 0;
        int row = 0;
        Color color;
        std::optional<Color> screw;
    };

    /// In reading order.
    std::vector<Hole> holes;
    /// Seconds, while the remote value "config_level_time" is off.
    float duration = 0;
    /// The holes whose screws go, one after another, into whichever hole is free.
    std::vector<int> solution;
};

/// Throws ContentError unless the level is sound: every screw has a hole of its colour, and one hole is free.
HexLevel ParseHexLevel(const Json& file);

} // namespace game
