#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/level/level_file.h"

// What a level of the pin-and-bar mode holds; docs/content.md describes the file. Positions are world units,
// and holes are referred to by their index in the level.
namespace game {

struct PinLevel {
    static constexpr std::string_view kMode = "pins";
    /// Where holes, keys and bombs may lie.
    static constexpr Bounds2 kArea{{-1.15f, -1.45f}, {1.15f, 1.2f}};
    /// Half the width of a plain bar.
    static constexpr float kBarRadius = 0.15f;

    struct Hole {
        std::string name;
        Vec2 position{0};
        bool hasPin = false;
        /// The moves that its pin is good for; 0 for one that never wears out.
        int moves = 0;
        bool isCovered = false;
    };

    /// What bars and chains have in common.
    struct Piece {
        /// The holes that its eyes start on.
        std::vector<int> eyes;
        /// 0 is at the back, 7 at the front.
        int layer = 0;
        // The eyes that these are tied to, as holes.
        std::optional<int> weight;
        std::optional<int> balloon;
    };

    struct Bar : Piece {
        std::vector<Vec2> outline;
        Color color;
        std::vector<LevelPaint> paint;
    };

    struct Chain : Piece {
        /// How far its middle hangs below the line between its ends.
        float sag = 0;
    };

    struct Key {
        Vec2 position{0};
        /// The hole under its padlock.
        int opens = 0;
    };

    struct Move {
        int from = 0;
        int to = 0;
    };

    /// Tells the player what to do.
    std::string task;
    std::vector<Hole> holes;
    std::vector<Bar> bars;
    std::vector<Chain> chains;
    std::vector<Key> keys;
    std::vector<Vec2> bombs;
    /// Wins without boosters, if each move waits for the pieces to calm down.
    std::vector<Move> solution;
};

/// Reads a level. Throws ContentError with the place and the reason unless it is sound in structure; that it
/// can be won is proved by playing it.
PinLevel ParsePinLevel(const Json& file);

} // namespace game
