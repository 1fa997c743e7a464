/*
 * Reads a hex-sort level from JSON and rejects one that cannot be played. Holes and screws come as
 * two equally shaped sets of text rows, which ReadRow merges into one list in reading order.
 * CheckScrews then judges that list as a whole, and the solution comes last because its indices
 * are checked against the finished list.
 */
#include "modes/hex_sort/hex_level.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "modes/common/color_letters.h"

namespace game {
namespace {

constexpr char kNoHole = ' ';
constexpr char kNoScrew = '.';
constexpr float kDefaultSeconds = 240;

void ReadRow(HexLevel& level, int row, const Json& holeRow, const Json& screwRow) {
    const std::string holes = holeRow.String();
    const std::string screws = screwRow.String();
    if (std::ssize(holes) > HexLevel::kMostColumns) holeRow.Fail("the row is too long");
    // Compares blanks only, not colours. Rows of different lengths also fail here, so the loop
    // below can index both strings with one column number.
    if (!std::ranges::equal(holes, screws, [](char a, char b) { return (a == kNoHole) == (b == kNoHole); }))
        screwRow.Fail("not the shape of its row of holes");

    for (int column = 0; column < std::ssize(holes); ++column) {
        if (holes[column] == kNoHole) continue;
        HexLevel::Hole& hole = level.holes.emplace_back(HexLevel::Hole{
            .column = column, .row = row, .color = ReadColorLetter(holes[column], holeRow).color});
        if (screws[column] != kNoScrew) hole.screw = ReadColorLetter(screws[column], screwRow).color;
        const HexLevel::Hole& first = level.holes.front();
        // Neighbours in a row are two columns apart and those in the next row one, so column plus
        // row is odd for all holes or even for all. With the first hole at column 0, row 0, a hole
        // at column 1, row 1 fits (sum 2), but one at column 1, row 0 does not (sum 1).
        if ((column + row) % 2 != (first.column + first.row) % 2) holeRow.Fail("a hole lies off the grid");
    }
}

void CheckScrews(const std::vector<HexLevel::Hole>& holes, const Json& screws) {
    using Hole = HexLevel::Hole;
    // An empty optional stands for a free hole. This also rejects a level without holes, on which
    // the builder relies.
    if (std::ranges::count(holes, std::optional<Color>(), &Hole::screw) != 1)
        screws.Fail("exactly one hole must be free");
    // Having no colour with more screws than holes lets every screw come home, which the board's
    // win count of holes minus one requires.
    for (const auto& [name, color] : layout::kScrewColors) {
        if (std::ranges::count(holes, std::optional(color), &Hole::screw) >
            std::ranges::count(holes, color, &Hole::color))
            screws.Fail(fmt::format("more {} screws than holes", name));
    }
    // The board looks for a win only when a screw comes home, so a level must not start out
    // sorted.
    if (std::ranges::all_of(holes, [](const Hole& hole) { return !hole.screw || hole.screw == hole.color; }))
        screws.Fail("there is nothing to sort");
}

} // namespace

HexLevel ParseHexLevel(const Json& file) {
    file.AllowOnly({"mode", "title", "duration", "holes", "screws", "solution"});
    HexLevel level{.duration = file["duration"].Float(kDefaultSeconds)};
    if (level.duration <= 0) file["duration"].Fail("must be above zero");

    const std::vector<Json> holes = file["holes"].Items();
    const std::vector<Json> screws = file["screws"].Items();
    if (std::ssize(holes) > HexLevel::kMostRows) file["holes"].Fail("too many rows");
    if (screws.size() != holes.size()) file["screws"].Fail("not as many rows as there are of holes");
    for (int row = 0; row < std::ssize(holes); ++row) ReadRow(level, row, holes[row], screws[row]);
    CheckScrews(level.holes, file["screws"]);

    for (const Json& step : file["solution"].Items())
        level.solution.push_back(step.IntIn(0, static_cast<int>(level.holes.size()) - 1));
    return level;
}

} // namespace game
