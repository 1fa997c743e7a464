/*
 * Writes a level as JSON by hand, so that the line breaks are under its control. Small writers
 * turn one plate, screw or block into one piece of text, List stacks such pieces, and LevelText
 * joins the members in a fixed order. The same level therefore gives the same text, which can be
 * compared with a file character by character.
 */
#include "levels/level_text.h"

#include "puzzle/level/layout.h"

namespace levels {
namespace {

using namespace game;

template <class Item, class Write>
std::string List(const std::vector<Item>& items, std::string_view indent, Write write) {
    std::vector<std::string> lines;
    // Items stand two spaces deeper than the closing bracket, so the caller passes the indent of
    // the line that opens the list.
    for (const Item& item : items) lines.push_back(fmt::format("{}  {}", indent, write(item)));
    return fmt::format("[\n{}\n{}]", fmt::join(lines, ",\n"), indent);
}

std::string_view ColorName(Color color) {
    const auto& colors = layout::kScrewColors;
    // The colour must be one of kScrewColors, as the search result is used without a test for the
    // end.
    return std::find_if(colors.begin(), colors.end(), [&](auto& named) { return named.color == color; })
        ->name;
}

std::string PaintText(const LevelPaint& paint) {
    return fmt::format(R"({{"color": "{}", "shape": "{}"}})", paint.color.ToHex(), paint.shape);
}

std::string PlateText(const LevelPlate& plate) {
    const std::string paint =
        plate.paint.empty() ? "" : R"(, "paint": )" + List(plate.paint, "    ", PaintText);
    return fmt::format(R"({{"layer": {}, "color": "{}", "shape": "{}"{}}})", plate.layer, plate.color.ToHex(),
                       plate.shape, paint);
}

std::string TraitValue(const LevelScrew& screw) {
    // The value is finished JSON, quotes included. A key or tangle names a single screw, so its
    // list must hold at least one; traits without a case of their own are written as their count.
    switch (screw.trait) {
        case ScrewTrait::Hatch:
            return screw.open ? R"("open")" : R"("closed")";
        case ScrewTrait::Chain:
            return fmt::format("[{}]", fmt::join(screw.others, ", "));
        case ScrewTrait::Key:
        case ScrewTrait::Tangle:
            return std::to_string(screw.others[0]);
        default:
            return std::to_string(screw.count);
    }
}

std::string ScrewText(const LevelScrew& screw) {
    // Dividing by a double matters: 1.23456 becomes 1235 / 1000.0 and prints as 1.235, where a
    // float widened to double would show stray digits.
    const auto thousandths = [](float value) { return RoundToInt(value * 1000) / 1000.0; };
    std::string text =
        fmt::format(R"({{"plate": {}, "at": [{}, {}], "color": "{}")", screw.plate,
                    thousandths(screw.position.x), thousandths(screw.position.y), ColorName(screw.color));
    if (screw.star) text += R"(, "star": true)";
    if (screw.trait != ScrewTrait::None)
        text += fmt::format(R"(, "{}": {})", KeyOf(screw.trait), TraitValue(screw));
    return text + "}";
}

std::string BlockText(const LevelBlock& block) {
    std::string holes;
    for (bool star : block.starHoles) holes += star ? '*' : 'o';
    return fmt::format(R"({{"color": "{}", "holes": "{}"}})", ColorName(block.color), holes);
}

} // namespace

std::string LevelText(const LevelFile& level) {
    std::vector<std::string> members;
    const auto add = [&](std::string_view key, const auto& value) {
        // Values go in as they are, so strings must arrive with their quotes.
        members.push_back(fmt::format(R"(  "{}": {})", key, value));
    };
    add("mode", fmt::format(R"("{}")", ModeOf(level.kind)));
    add("title", fmt::format(R"("{}")", level.title));
    if (level.shownLayers > 0) add("shownLayers", level.shownLayers);
    if (!level.figure.empty()) add("figure", List(level.figure, "  ", PaintText));
    add("plates", List(level.plates, "  ", PlateText));
    add("screws", List(level.screws, "  ", ScrewText));
    add("blocks", List(level.blocks, "  ", BlockText));
    add("solution", fmt::format("[{}]", fmt::join(level.solution, ", ")));
    return fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n"));
}

} // namespace levels
