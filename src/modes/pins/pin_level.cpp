/*
 * Reads a pin level from JSON and refuses one that contradicts itself. The holes are read first,
 * because pieces, keys and moves name them, and ReadHoleName turns each name into an index into
 * that list. Bars and keys are also checked against those read before them, so ParsePinLevel
 * appends one at a time. The code after a Json::Fail counts on that call not returning.
 */
#include "modes/pins/pin_level.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "engine/math/polygon.h"
#include "modes/world/world_api.h"
#include "puzzle/level/layout.h"
#include "puzzle/level/plate_shape.h"

namespace game {
namespace {

using Holes = std::vector<PinLevel::Hole>;

Vec2 ReadPlace(const Json& json) {
    // Clamping leaves a place inside the area unchanged, so a difference means that it is outside;
    // the edge itself is allowed.
    const Vec2 place = json.AsVec2();
    if (glm::clamp(place, PinLevel::kArea.min, PinLevel::kArea.max) != place) json.Fail("lies off the board");
    return place;
}

int ReadHoleName(const Json& json, const Holes& holes) {
    const auto found = std::ranges::find(holes, json.String(), &PinLevel::Hole::name);
    if (found == holes.end()) json.Fail("there is no such hole");
    return static_cast<int>(found - holes.begin());
}

Holes ReadHoles(const Json& list) {
    Holes holes;
    for (const auto& [name, json] : list.Members()) {
        json.AllowOnly({"at", "pin", "moves", "cover"});
        // Without a moves entry the count is 0, which BuildPin takes as no limit.
        const PinLevel::Hole hole{name, ReadPlace(json["at"]), json["pin"].Bool(false),
                                  json.Has("moves") ? json["moves"].IntIn(1, 9) : 0,
                                  json["cover"].Bool(false)};
        if (hole.hasPin && hole.isCovered) json.Fail("a covered hole holds no pin");
        if (!hole.hasPin && hole.moves > 0) json.Fail("only a pin has moves");
        // Compares with the earlier holes only, which covers each pair once; two holes may touch
        // but not overlap.
        for (const PinLevel::Hole& other : holes) {
            if (glm::distance(hole.position, other.position) < 2 * WorldAPI::kHoleRadius)
                json.Fail("too near to hole " + other.name);
        }
        holes.push_back(hole);
    }
    return holes;
}

PinLevel::Piece ReadPiece(const Json& json, const Holes& holes) {
    PinLevel::Piece piece{.layer = json["layer"].IntIn(0, layout::kLayerCount - 1)};
    for (const Json& name : json["eyes"].Items()) {
        const int eye = ReadHoleName(name, holes);
        // Without this, one pin named twice would pass for the two pins asked for below.
        if (std::ranges::count(piece.eyes, eye) > 0) name.Fail("two eyes on one hole");
        piece.eyes.push_back(eye);
    }
    if (std::ranges::count_if(piece.eyes, [&](int eye) { return holes[eye].hasPin; }) < 2)
        json.Fail("needs two pins, or it moves before the level starts");

    // Gives the index of the hole, not the place within eyes; an absent key gives no value.
    const auto readEye = [&](std::string_view key) -> std::optional<int> {
        if (!json.Has(key)) return std::nullopt;
        const int eye = ReadHoleName(json[key], holes);
        if (std::ranges::count(piece.eyes, eye) == 0) json[key].Fail("not one of its eyes");
        return eye;
    };
    piece.weight = readEye("weight");
    piece.balloon = readEye("balloon");
    return piece;
}

std::vector<Vec2> PlainOutline(Vec2 from, Vec2 to) {
    const std::string shape =
        fmt::format("capsule {} {} {} {} {}", from.x, from.y, to.x, to.y, PinLevel::kBarRadius);
    return PlateShape::Parse(shape)->Outline();
}

PinLevel::Bar ReadBar(const Json& json, const PinLevel& level) {
    json.AllowOnly({"eyes", "layer", "color", "shape", "paint", "weight", "balloon"});
    const Holes& holes = level.holes;
    PinLevel::Bar bar{ReadPiece(json, holes), {}, json["color"].AsColor(), ReadPaint(json["paint"])};
    // A given shape is in board coordinates, as the checks below compare it with hole positions.
    // The plain one runs from the first eye to the last, so the eyes between must lie near that
    // line.
    bar.outline = json.Has("shape")
                      ? ReadOutline(json["shape"])
                      : PlainOutline(holes[bar.eyes.front()].position, holes[bar.eyes.back()].position);

    for (int i = 0; i < std::ssize(holes); ++i) {
        // Negative inside the outline. With a screw radius of 0.1, an eye at -0.15 passes and one
        // at -0.05 fails, while a foreign pin at 0.05 fails and one at 0.15 passes. Empty holes
        // may lie anywhere, even under the bar.
        const float distance = SignedDistance(bar.outline, holes[i].position);
        if (std::ranges::count(bar.eyes, i) > 0) {
            if (distance > -layout::kScrewRadius) json.Fail("its eye lies off it at hole " + holes[i].name);
        } else if (holes[i].hasPin && distance < layout::kScrewRadius) {
            json.Fail("lies over the pin in hole " + holes[i].name);
        }
    }
    // The new bar is not in the list yet, so it is not compared with itself.
    for (const PinLevel::Bar& other : level.bars) {
        if (other.layer == bar.layer && PolygonsOverlap(other.outline, bar.outline))
            json.Fail("overlaps another bar of its layer");
    }
    return bar;
}

PinLevel::Chain ReadChain(const Json& json, const Holes& holes) {
    json.AllowOnly({"eyes", "layer", "sag", "weight"});
    const PinLevel::Chain chain{ReadPiece(json, holes), json["sag"].Float(0)};
    // ReadPiece has made sure of two pinned eyes, so both ends of a chain start on pins.
    if (chain.eyes.size() != 2) json["eyes"].Fail("a chain has two eyes");
    if (chain.sag < 0 || chain.sag > 1) json["sag"].Fail("expected 0 to 1");
    return chain;
}

PinLevel::Key ReadKey(const Json& json, const PinLevel& level) {
    json.AllowOnly({"at", "opens"});
    const PinLevel::Key key{ReadPlace(json["at"]), ReadHoleName(json["opens"], level.holes)};
    // A hole gets one lock at most, and none on top of a cover; a hole with a pin may be locked.
    if (level.holes[key.opens].isCovered ||
        std::ranges::count(level.keys, key.opens, &PinLevel::Key::opens) > 0)
        json["opens"].Fail("the hole is shut already");
    return key;
}

/// Follows the pins through the moves. Whether a bar is in the way only the physics can tell.
std::vector<PinLevel::Move> ReadSolution(const Json& list, Holes holes) {
    std::vector<PinLevel::Move> moves;
    for (const Json& json : list.Items()) {
        if (json.Size() != 2) json.Fail("a move is two holes");
        const PinLevel::Move move{ReadHoleName(json[0], holes), ReadHoleName(json[1], holes)};
        // These refer to this function's own copy of the holes, so the next move sees the swap
        // below but the level does not.
        PinLevel::Hole& from = holes[move.from];
        PinLevel::Hole& to = holes[move.to];
        if (!from.hasPin) json.Fail("there is no pin to move");
        // Also refuses a move from a hole to itself, as the pin is still in it.
        if (to.hasPin || to.isCovered) json.Fail("the hole is not free");
        std::swap(from.hasPin, to.hasPin);
        moves.push_back(move);
    }
    if (moves.empty()) list.Fail("has no moves");
    return moves;
}

} // namespace

PinLevel ParsePinLevel(const Json& file) {
    file.AllowOnly({"mode", "title", "task", "holes", "bars", "chains", "keys", "bombs", "solution"});
    PinLevel level{file["task"].String(), ReadHoles(file["holes"])};
    for (const Json& bar : file["bars"].OptionalItems()) level.bars.push_back(ReadBar(bar, level));
    for (const Json& chain : file["chains"].OptionalItems())
        level.chains.push_back(ReadChain(chain, level.holes));
    if (level.bars.empty() && level.chains.empty()) file.Fail("there is nothing to drop");
    for (const Json& key : file["keys"].OptionalItems()) level.keys.push_back(ReadKey(key, level));
    for (const Json& bomb : file["bombs"].OptionalItems()) level.bombs.push_back(ReadPlace(bomb));
    level.solution = ReadSolution(file["solution"], level.holes);
    return level;
}

} // namespace game
