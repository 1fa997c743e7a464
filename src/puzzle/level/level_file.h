#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/content.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {
class Json;
}

// What a level of the block-and-screw puzzle holds; docs/content.md describes the file. Positions are world
// units (layout.h), and plates and screws refer to one another by their index in the level.
namespace game {

/// A patch of flat, opaque colour: an eye, a stripe. It is only seen, and covers no screw.
struct LevelPaint {
    /// As PlateShape reads it.
    std::string shape;
    /// The shape as a counter-clockwise polygon, possibly concave.
    std::vector<Vec2> outline;
    Color color;
};

struct LevelPlate {
    /// As PlateShape reads it.
    std::string shape;
    /// The shape at rest as a counter-clockwise polygon, possibly concave.
    std::vector<Vec2> outline;
    /// Opaque here: the board makes plates translucent.
    Color color;
    /// 0 is at the back, 7 at the front.
    int layer = 0;
    /// Drawn on the plate in this order, and moving with it.
    std::vector<LevelPaint> paint;
};

enum class ScrewTrait { None, Bomb, Ice, Hatch, Chain, Key, Tangle };

struct LevelScrew {
    int plate = 0;
    Vec2 position{0};
    /// One of layout::kScrewColors.
    Color color;
    bool star = false;

    ScrewTrait trait = ScrewTrait::None;
    /// Bomb: the count that it starts from. Ice: its number of pieces.
    int count = 0;
    /// Hatch: whether it starts open.
    bool open = false;
    /// Chain: the screws that must go first. Key: the one screw under its padlock, which has no trait of its
    /// own. Tangle: the one partner, which names this screw in turn.
    std::vector<int> others;
};

struct LevelBlock {
    Color color;
    /// One entry for each hole from left to right: whether it takes a star screw.
    std::vector<bool> starHoles;
};

enum class BoardKind { Main, Special, ComboDash };

struct LevelFile {
    BoardKind kind = BoardKind::Main;
    /// What the picture shows.
    std::string title;
    /// Untimed, with the robot, and with the hand pointing along the solution.
    bool tutorial = false;
    /// Combo dash: how many of the layers in use are shown at the start, from the front. The others are
    /// revealed from front to back.
    int shownLayers = 0;
    /// Special: the animated creature behind the plates, which the player sets free.
    std::vector<LevelPaint> figure;

    std::vector<LevelPlate> plates;
    std::vector<LevelScrew> screws;
    /// The head of the queue comes first.
    std::vector<LevelBlock> blocks;
    /// Screws to tap, in an order that wins without boosters. Of a tangled pair only the tapped one is
    /// listed.
    std::vector<int> solution;
};

inline constexpr int kMostIcePieces = 3;

/// The board that a file's "mode" asks for; empty for the modes that have no blocks and screws.
std::optional<BoardKind> BoardKindOf(std::string_view mode);
std::string_view ModeOf(BoardKind kind);

/// The trait that a member of a screw, such as "ice", stands for.
std::optional<ScrewTrait> ScrewTraitOf(std::string_view key);
std::string_view KeyOf(ScrewTrait trait);

// The parts of a file that other modes have too. Both throw ContentError.
std::vector<Vec2> ReadOutline(const Json& json);
std::vector<LevelPaint> ReadPaint(const Json& list);

/// Reads and validates a level. Throws ContentError with the name and the reason:
/// "Level7: screw 3 lies off its plate".
LevelFile ParseLevel(std::string_view name, const Json& file);

/// Throws ContentError unless the level is sound in structure. That it can be won is proved by playing it.
void ValidateLevel(std::string_view name, const LevelFile& level);

} // namespace game
