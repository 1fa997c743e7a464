/*
 * Turns a level's JSON into a LevelFile and translates modes and traits between their names and
 * enum values. ParseLevel reads the top level and hands plates, screws and blocks to readers of
 * their own, which refuse a malformed member on the spot. Rules that span several parts, such as
 * indices and colour counts, are left to ValidateLevel, which runs last on the finished level.
 */
#include "puzzle/level/level_file.h"

#include "engine/assets/json.h"
#include "puzzle/level/layout.h"
#include "puzzle/level/plate_shape.h"

namespace game {
namespace {

// Indexed by BoardKind in both directions, so the order must match the enum: "special" at index 1
// is BoardKind::Special.
constexpr std::string_view kModes[] = {"main", "special", "comboDash"};

// ScrewTrait::None has no entry, so KeyOf gives an empty view for it.
constexpr std::pair<std::string_view, ScrewTrait> kTraitKeys[] = {
    {"bomb", ScrewTrait::Bomb},   {"ice", ScrewTrait::Ice}, {"hatch", ScrewTrait::Hatch},
    {"chain", ScrewTrait::Chain}, {"key", ScrewTrait::Key}, {"tangle", ScrewTrait::Tangle},
};

Color ReadScrewColor(const Json& json) {
    for (const auto& [name, color] : layout::kScrewColors) {
        if (name == json.String()) return color;
    }
    json.Fail("not one of the eight screw colours");
}

LevelPlate ReadPlate(const Json& json) {
    json.AllowOnly({"layer", "color", "shape", "paint"});
    // Filled by position, so the order must follow the members of LevelPlate.
    return {json["shape"].String(), ReadOutline(json["shape"]), json["color"].AsColor(), json["layer"].Int(),
            ReadPaint(json["paint"])};
}

LevelScrew ReadScrew(const Json& json) {
    json.AllowOnly({"plate", "at", "color", "star", "bomb", "ice", "hatch", "chain", "key", "tangle"});
    LevelScrew screw{json["plate"].Int(), json["at"].AsVec2(), ReadScrewColor(json["color"]),
                     json["star"].Bool(false)};
    for (const auto& [key, trait] : kTraitKeys) {
        if (!json.Has(key)) continue;
        // The loop goes on after a match to catch a second trait: with both "bomb" and "ice", the
        // screw is refused when "ice" is reached.
        if (screw.trait != ScrewTrait::None) json.Fail("a screw can be special in only one way");
        screw.trait = trait;
        const Json value = json[key];
        if (trait == ScrewTrait::Bomb || trait == ScrewTrait::Ice) {
            screw.count = value.Int();
        } else if (trait == ScrewTrait::Hatch) {
            screw.open = value.String() == "open";
            if (!screw.open && value.String() != "closed") value.Fail("expected \"open\" or \"closed\"");
        } else {
            // A chain holds a list, but a key or tangle holds a single index, stored as a list of
            // one: "key": 4 gives {4}. The validator can then treat all three alike and rely on
            // the first entry.
            screw.others = trait == ScrewTrait::Chain ? value.Ints() : std::vector{value.Int()};
        }
    }
    return screw;
}

LevelBlock ReadBlock(const Json& json) {
    json.AllowOnly({"color", "holes"});
    LevelBlock block{ReadScrewColor(json["color"])};
    // "o*o" gives {false, true, false}. An empty string passes here, and is refused later for
    // having fewer than 2 holes.
    for (char hole : json["holes"].String()) {
        if (hole != 'o' && hole != '*') json["holes"].Fail("a hole is 'o' or '*'");
        block.starHoles.push_back(hole == '*');
    }
    return block;
}

} // namespace

std::vector<Vec2> ReadOutline(const Json& json) {
    const std::optional<PlateShape> shape = PlateShape::Parse(json.String());
    if (!shape) json.Fail("not a shape");
    return shape->Outline();
}

std::vector<LevelPaint> ReadPaint(const Json& list) {
    std::vector<LevelPaint> paint;
    for (const Json& json : list.OptionalItems()) {
        json.AllowOnly({"color", "shape"});
        paint.push_back({json["shape"].String(), ReadOutline(json["shape"]), json["color"].AsColor()});
    }
    return paint;
}

std::optional<BoardKind> BoardKindOf(std::string_view mode) {
    for (size_t i = 0; i < std::size(kModes); ++i) {
        if (kModes[i] == mode) return BoardKind(i);
    }
    return std::nullopt;
}

std::string_view ModeOf(BoardKind kind) {
    return kModes[int(kind)];
}

std::optional<ScrewTrait> ScrewTraitOf(std::string_view key) {
    for (const auto& [traitKey, trait] : kTraitKeys) {
        if (traitKey == key) return trait;
    }
    return std::nullopt;
}

std::string_view KeyOf(ScrewTrait trait) {
    for (const auto& [key, keyTrait] : kTraitKeys) {
        if (keyTrait == trait) return key;
    }
    return {};
}

LevelFile ParseLevel(std::string_view name, const Json& file) {
    file.AllowOnly(
        {"mode", "title", "tutorial", "shownLayers", "figure", "plates", "screws", "blocks", "solution"});
    // Checked before the other members are read, so that a file of another mode is refused for its
    // mode and not for some detail.
    const std::optional<BoardKind> kind = BoardKindOf(file["mode"].String());
    if (!kind) file["mode"].Fail("not a mode with blocks and screws");

    // A missing shownLayers becomes 0, which ValidateLevel refuses for combo dash.
    LevelFile level{*kind, file["title"].String(""), file["tutorial"].Bool(false), file["shownLayers"].Int(0),
                    ReadPaint(file["figure"])};
    for (const Json& plate : file["plates"].Items()) level.plates.push_back(ReadPlate(plate));
    for (const Json& screw : file["screws"].Items()) level.screws.push_back(ReadScrew(screw));
    for (const Json& block : file["blocks"].Items()) level.blocks.push_back(ReadBlock(block));
    level.solution = file["solution"].Ints();
    // Until this returns, the indices in screws and solution are unchecked numbers from the file.
    ValidateLevel(name, level);
    return level;
}

} // namespace game
