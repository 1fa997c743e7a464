#pragma once

#include <string_view>
#include <vector>

#include "puzzle/level/layout.h"

namespace engine {
class Json;
}

namespace game {

/// What a chain-sort level holds; docs/content.md describes the file.
struct ChainLevel {
    static constexpr std::string_view kMode = "chainSort";
    /// As many as the view has room for.
    static constexpr int kMostChains = 6;
    static constexpr int kMostLinks = 10;

    /// The anchor, then the links from the top down.
    using Chain = std::vector<layout::NamedColor>;

    /// Takes node `link` of chain `from`, with all below it, and hangs it under chain `to`.
    struct Move {
        int from = 0;
        int link = 1;
        int to = 0;
    };

    std::vector<Chain> chains;
    std::vector<Move> solution;
};

/// Throws ContentError unless the level is sound in structure. That it can be won is proved by playing it.
ChainLevel ParseChainLevel(const Json& file);

} // namespace game
