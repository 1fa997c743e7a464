/*
 * Draws levels into one SVG text, a cell per level, in a grid filled row by row in rising level
 * number. ContactSheet opens a shifted group for the cell, and the helpers turn plates, paint and
 * screws into shapes in the cell's own coordinates. Later shapes cover earlier ones, so the order
 * in which the strings are appended is the stacking order.
 */
#include "levels/sheet.h"

#include "puzzle/level/layout.h"

namespace levels {
namespace {

using namespace game;

/// In SVG pixels, of which a world unit has a hundred.
constexpr int kCellWidth = 270;
constexpr int kCellHeight = 300;

// The world's origin lands at (135, 115) in the cell, and y is negated because SVG counts it
// downwards: world (0.5, 1) becomes (185, 15).
Vec2 InCell(Vec2 world) {
    return Vec2{kCellWidth / 2, 115} + Vec2{world.x, -world.y} * 100.0f;
}

std::string Polygon(const std::vector<Vec2>& outline, Color color, std::string_view style = "") {
    std::string points;
    for (Vec2 corner : outline) points += fmt::format("{:.1f},{:.1f} ", InCell(corner).x, InCell(corner).y);
    return fmt::format("<polygon points='{}' fill='#{}' {}/>\n", points, color.ToHex(), style);
}

std::string ScrewPicture(const LevelScrew& screw) {
    const Vec2 at = InCell(screw.position);
    // A trait's mark hides the star of a screw that has both.
    const std::string_view mark = screw.trait != ScrewTrait::None ? KeyOf(screw.trait).substr(0, 1)
                                  : screw.star                    ? "*"
                                                                  : "+";
    return fmt::format(
        "<circle cx='{0}' cy='{1}' r='{2}' fill='#{3}' stroke='#0005'/>"
        "<text x='{0}' y='{1}' dy='4' fill='#0008'>{4}</text>\n",
        at.x, at.y, layout::kScrewRadius * 100, screw.color.ToHex(), mark);
}

std::string LevelPicture(const LevelFile& level) {
    std::string svg;
    for (const LevelPaint& paint : level.figure) svg += Polygon(paint.outline, paint.color);
    for (int layer = 0; layer < layout::kLayerCount; ++layer) {
        for (const LevelPlate& plate : level.plates) {
            if (plate.layer != layer) continue;
            svg +=
                Polygon(plate.outline, plate.color, "fill-opacity='0.75' stroke='#fffc' stroke-width='1.5'");
            for (const LevelPaint& paint : plate.paint) svg += Polygon(paint.outline, paint.color);
        }
        // Drawn after all plates of the layer, so that plates of higher layers cover the screw but
        // let it show faintly through their 0.75 opacity.
        for (const LevelScrew& screw : level.screws) {
            if (level.plates[screw.plate].layer == layer) svg += ScrewPicture(screw);
        }
    }
    return svg;
}

} // namespace

std::string ContactSheet(const std::map<int, LevelFile>& levels) {
    const int count = int(levels.size());
    // Ten levels give ceil(sqrt(14)) = 4 columns and so 3 rows. With no levels there is still 1
    // column, which keeps the divisions by it valid.
    const int columns = std::clamp(int(std::ceil(std::sqrt(1.4 * count))), 1, std::max(count, 1));
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' "
        "font-size='13' "
        "text-anchor='middle'>\n<rect width='100%' height='100%' fill='#CBD9EA'/>\n",
        columns * kCellWidth, (count + columns - 1) / columns * kCellHeight);
    int cell = 0;
    for (const auto& [number, level] : levels) {
        svg += fmt::format("<g transform='translate({} {})'><text x='{}' y='20'>{} {} ({})</text>\n{}</g>\n",
                           cell % columns * kCellWidth, cell / columns * kCellHeight, kCellWidth / 2, number,
                           level.title, level.screws.size(), LevelPicture(level));
        ++cell;
    }
    return svg + "</svg>\n";
}

} // namespace levels
