#pragma once

#include <map>
#include <string>
#include <vector>

#include "puzzle/level/level_file.h"
#include "puzzle/level/plate_shape.h"

namespace levels {

using namespace game;

/// A picture as its author wrote it, in units of the author's choice; README.md describes the text.
struct Drawing {
    struct Patch {
        Color color;
        PlateShape shape;
    };
    struct Plate {
        Patch body;
        std::vector<Patch> paint;
    };

    std::string title;
    /// From back to front.
    std::vector<Plate> plates;
    std::vector<Patch> figure;
};

/// The colour of eyes and mouths, which screws keep clear of.
inline constexpr Color kInk = Color::Hex(0x2B2440);

/// The drawings of every file in the folder, by title.
std::map<std::string, Drawing> ReadDrawings(const std::string& folder);

/// A level with the drawing's plates and figure, as large as the play area allows, all on layer 0.
LevelFile FitToPlayArea(const Drawing& drawing);

} // namespace levels
