/*
 * Reads drawings from text and scales one to fill the art area as an uncoloured-screw level of
 * plates and figure. Each line becomes a patch and a list of copies, where a copy is a function
 * from shape to shape, so that repeats can be chained and paint can follow the plate it lies on.
 * Reading goes line by line and depends on order: a title opens a drawing, a plain line adds
 * plates, and an indented line paints the plates of the last plain line. Malformed lines end in an
 * exception rather than being skipped.
 */
#include "levels/drawing.h"

#include <filesystem>
#include <sstream>

#include "engine/math/polygon.h"
#include "levels/text_file.h"
#include "puzzle/level/layout.h"

namespace levels {
namespace {

// Ink has the same value as kInk in the header. The two must change together, or patches drawn in
// ink would no longer equal the colour that screws keep clear of.
const std::map<std::string, uint32_t> kPaints = {
    {"ink", 0x2B2440},    {"coal", 0x4A4563},  {"slate", 0x76809F},  {"silver", 0xA3ADC6},
    {"white", 0xFFFFFF},  {"cream", 0xFFEFD0}, {"sand", 0xF3D59B},   {"tan", 0xE0A75E},
    {"brown", 0xA9683A},  {"cocoa", 0x74452C}, {"red", 0xF0474F},    {"coral", 0xFF8266},
    {"orange", 0xFF9A2E}, {"gold", 0xFFC22E},  {"yellow", 0xFFE45C}, {"lime", 0xA8DC4F},
    {"green", 0x4CC25B},  {"pine", 0x23966A},  {"mint", 0x9BE8C4},   {"teal", 0x2FBFC4},
    {"ice", 0xC9EEFF},    {"sky", 0x7CCBFA},   {"blue", 0x4A8CF0},   {"navy", 0x3B4BA8},
    {"violet", 0x9566E3}, {"lilac", 0xCDB2F7}, {"pink", 0xFF86B8},   {"rose", 0xFFC4D6},
    {"wine", 0xB3305B},
};

using Copy = std::function<PlateShape(const PlateShape&)>;

/// One line of a drawing: a patch, and the ways in which it is repeated, the first of which leaves it as it
/// is.
struct Stamp {
    Drawing::Patch patch;
    std::vector<Copy> copies{[](const PlateShape& shape) { return shape; }};

    /// Repeats all that there is so far in each of the given ways.
    void Repeat(const std::vector<Copy>& ways) {
        // A snapshot, because the loop appends to the list it would otherwise be walking. Each way
        // applies to all earlier copies: one shape with a mirror gives 2, and a following turn
        // around 4 places adds 3 times 2, which makes 8. The unchanged shape stays first, and
        // AddCopies for the figure relies on that.
        const std::vector<Copy> before = copies;
        for (const Copy& way : ways) {
            for (const Copy& copy : before)
                copies.push_back([=](const PlateShape& shape) { return way(copy(shape)); });
        }
    }
};

std::vector<Copy> ParseRepeat(const std::string& clause) {
    std::istringstream words(clause);
    std::string word;
    words >> word;
    std::vector<Copy> ways;
    Vec2 point{0};
    if (word == "mirror") {
        words >> point.x;
        // The height of the point stays 0, so the shift is only sideways. With the axis at 50 the
        // offset is 100, and x = 50 goes to -50 + 100 = 50, which keeps the axis in place.
        ways.push_back([=](const PlateShape& shape) { return shape.Placed(-1, 2.0f * point); });
    } else if (word == "also") {
        while (words >> point.x >> point.y)
            ways.push_back([=](const PlateShape& shape) { return shape.Placed(1, point); });
    } else if (int count = 0; word == "around" && words >> count) {
        words >> point.x >> point.y;
        // Starts at 1 because the unturned shape is already among the copies. A count of 4 adds
        // turns by 90, 180 and 270 degrees; a count of 1 adds none and is refused below, as is a
        // clause with an unknown word.
        for (int i = 1; i < count; ++i) {
            ways.push_back(
                [=](const PlateShape& shape) { return shape.TurnedAbout(point, 360.0f * i / count); });
        }
    }
    if (ways.empty()) throw std::runtime_error("not a repeat: " + clause);
    return ways;
}

Stamp ParseStamp(std::string line) {
    // Commas count as spaces, so numbers may be separated by either. Semicolons stay, as they
    // divide the shape from the repeats after it.
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream text(line);
    std::string color;
    std::string clause;
    std::getline(text >> color >> std::ws, clause, ';');
    const std::optional<PlateShape> shape = PlateShape::Parse(clause);
    if (!kPaints.contains(color) || !shape) throw std::runtime_error("not a colour and a shape: " + line);

    Stamp stamp{{Color::Hex(kPaints.at(color)), *shape}};
    while (std::getline(text, clause, ';')) stamp.Repeat(ParseRepeat(clause));
    return stamp;
}

void AddCopies(std::vector<Drawing::Patch>& patches, const Stamp& stamp, const Copy& ofPlate) {
    // The copy of the plate is applied last, so a paint patch is first repeated within the plate
    // as drawn and then moved along with it. Two paint copies on three plates make two patches on
    // each plate.
    for (const Copy& copy : stamp.copies)
        patches.push_back({stamp.patch.color, ofPlate(copy(stamp.patch.shape))});
}

void ReadDrawingFile(const std::string& path, std::map<std::string, Drawing>& drawings) {
    Drawing* drawing = nullptr;
    std::vector<Copy> plateCopies;
    for (const std::string& line : ReadLines(path)) {
        if (line.starts_with("= ")) {
            const std::string title = line.substr(2);
            // The map is shared by all files of the folder, so a title must be unique across them
            // and not just within its file.
            if (drawings.contains(title)) throw std::runtime_error("drawn twice: " + title);
            drawing = &(drawings[title] = Drawing{title});
            // Without this an indented line right after a new title would count back from the end
            // of an empty list of plates. With no copies it paints nothing.
            plateCopies.clear();
        } else if (!drawing) {
            throw std::runtime_error(path + " does not start with a title");
        } else if (line.starts_with("figure ")) {
            const Stamp stamp = ParseStamp(line.substr(line.find(' ')));
            AddCopies(drawing->figure, stamp, stamp.copies.front());
        } else if (line.starts_with(' ')) {
            const Stamp stamp = ParseStamp(line);
            // The plates of the last plain line are the newest in the list and stand in the order
            // of their copies. After a line that made three, painting starts at the third from the
            // end. Figure lines in between change neither.
            auto plate = drawing->plates.end() - std::ssize(plateCopies);
            for (const Copy& copy : plateCopies) AddCopies((plate++)->paint, stamp, copy);
        } else {
            const Stamp stamp = ParseStamp(line);
            plateCopies = stamp.copies;
            for (const Copy& copy : plateCopies)
                drawing->plates.push_back({{stamp.patch.color, copy(stamp.patch.shape)}});
        }
    }
}

} // namespace

std::map<std::string, Drawing> ReadDrawings(const std::string& folder) {
    std::map<std::string, Drawing> drawings;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        ReadDrawingFile(entry.path(), drawings);
    return drawings;
}

LevelFile FitToPlayArea(const Drawing& drawing) {
    std::vector<Vec2> corners;
    const auto measure = [&](const Drawing::Patch& patch) {
        // Outlines are made for world units; drawings are about a hundred times as large.
        for (Vec2 corner : patch.shape.Placed(0.01f, {0, 0}).Outline()) corners.push_back(corner * 100.0f);
    };
    // Paint is not measured, so only bodies and figure decide the size; paint that reaches past
    // them may leave the art area.
    for (const Drawing::Plate& plate : drawing.plates) measure(plate.body);
    for (const Drawing::Patch& patch : drawing.figure) measure(patch);

    // Shapes are written as text and read back, which can move a corner slightly outwards. The
    // spare room keeps such a corner inside the area.
    constexpr float kRoomForRounding = 0.02f;
    const Bounds2 bounds = BoundsOf(corners);
    const Vec2 fit = (layout::kArtArea.Size() - kRoomForRounding) / bounds.Size();
    // One scale for both axes keeps the proportions, so the tighter direction fills the area and
    // the other is centred.
    const float scale = std::min(fit.x, fit.y);
    const Vec2 offset = layout::kArtArea.Center() - bounds.Center() * scale;

    const auto place = [&](const Drawing::Patch& patch) {
        // Through the text, so that the tool works with exactly the outline that the game will read.
        const std::string text = patch.shape.Placed(scale, offset).ToString();
        return LevelPaint{text, PlateShape::Parse(text)->Outline(), patch.color};
    };
    LevelFile level{.title = drawing.title};
    for (const Drawing::Patch& patch : drawing.figure) level.figure.push_back(place(patch));
    for (const Drawing::Plate& plate : drawing.plates) {
        const LevelPaint body = place(plate.body);
        level.plates.push_back({body.shape, body.outline, body.color});
        for (const Drawing::Patch& patch : plate.paint) level.plates.back().paint.push_back(place(patch));
    }
    return level;
}

} // namespace levels
