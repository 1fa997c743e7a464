/*
 * Turns a shape's JSON into a coloured, placed mesh. ReadShape picks a reader from kRecipes by the
 * shape's name; the reader checks the measures and calls a builder in `solid`, and ReadShape then
 * places and tints the result. The limits are checked before a builder runs, so that a fault is
 * reported at its place in the source. ReadVec3, ReadScale and ReadModelColor also serve the
 * reading of parts.
 */
#include "engine/model/shape_recipe.h"

#include <fmt/format.h>

#include <array>
#include <ranges>
#include <string_view>

#include "engine/assets/json.h"
#include "engine/math/polygon.h"
#include "engine/model/solids.h"
#include "engine/render/mesh_builders.h"

namespace engine {
namespace {

struct PaletteColor {
    std::string_view name;
    uint32_t rgb;
};

/// The game's palette: screws and blocks, then ink, panel and tray, then the signal colours.
constexpr std::array<PaletteColor, 16> kPalette{{
    {"red", 0xC31937},
    {"orange", 0xFF7305},
    {"yellow", 0xF2F15C},
    {"green", 0x21B67D},
    {"cyan", 0x92E9ED},
    {"blue", 0x2052D1},
    {"purple", 0x491E83},
    {"pink", 0xD87FDA},
    {"ink", 0x2B2440},
    {"panel", 0xFFEFD0},
    {"tray", 0xD9A566},
    {"confirm", 0x43B649},
    {"video", 0xFFA51F},
    {"neutral", 0x5B6FD8},
    {"warning", 0xE5304F},
    {"gold", 0xFFB627},
}};

float Positive(const Json& value) {
    const float number = value.Float();
    // Refuses zero as well as negative numbers, and by its negated form NaN too.
    if (!(number > 0)) value.Fail("expected a number above 0");
    return number;
}

float NotNegative(const Json& value, float absent) {
    const float number = value.Float(absent);
    if (number < 0) value.Fail("expected a number of 0 or more");
    return number;
}

Vec3 PositiveVec3(const Json& value) {
    if (!value.IsArray() || value.Size() != 3) value.Fail("expected [x, y, z]");
    return {Positive(value[0]), Positive(value[1]), Positive(value[2])};
}

// The limits bind only a number that is given. `absent` is returned unchecked, so a caller must
// pass a default within its own range.
int Segments(const Json& value, int absent, int min = 3, int max = 64) {
    return value.IsNull() ? absent : value.IntIn(min, max);
}

std::vector<Vec2> Points(const Json& value, int least) {
    std::vector<Vec2> points;
    for (const Json& point : value.Items()) points.push_back(point.AsVec2());
    if (std::ssize(points) < least) value.Fail(fmt::format("expected at least {} points", least));
    return points;
}

MeshPart ReadBevelledBox(const Json& shape) {
    shape.AllowOnly({"shape", "at", "turn", "scale", "color", "size", "bevel", "segments"});
    const Vec3 size = PositiveVec3(shape["size"]);
    const float bevel = Positive(shape["bevel"]);
    // Bevels from both sides must leave something flat between them: a smallest side of 0.5 with a
    // bevel of 0.25 gives 0.5 >= 0.5 and is refused.
    if (bevel * 2 >= std::min({size.x, size.y, size.z}))
        shape["bevel"].Fail("must be less than half the smallest side");
    const int segments = Segments(shape["segments"], 2, 2, 16);
    if (segments % 2 != 0) shape["segments"].Fail("expected an even number");
    return solid::BevelledBox(size, bevel, segments);
}

MeshPart ReadCylinder(const Json& shape) {
    shape.AllowOnly(
        {"shape", "at", "turn", "scale", "color", "radius", "height", "segments", "bevel", "bevelSegments"});
    const float radius = Positive(shape["radius"]);
    const float height = Positive(shape["height"]);
    const float bevel = NotNegative(shape["bevel"], 0);
    // Equality is allowed here, unlike for the box: radius 0.5 and height 1 take a bevel of 0.5,
    // which leaves neither a flat cap nor a straight side.
    if (bevel > radius || bevel * 2 > height)
        shape["bevel"].Fail("must be at most the radius and half the height");
    return solid::Cylinder(radius, height, Segments(shape["segments"], 16), bevel,
                           Segments(shape["bevelSegments"], 2, 1, 16));
}

MeshPart ReadCone(const Json& shape) {
    shape.AllowOnly({"shape", "at", "turn", "scale", "color", "radius", "height", "topRadius", "segments"});
    // Without `topRadius` the cone ends in a point. The top isn't compared with the base, so it
    // may be the wider one.
    return solid::Cone(Positive(shape["radius"]), Positive(shape["height"]), Segments(shape["segments"], 16),
                       NotNegative(shape["topRadius"], 0));
}

MeshPart ReadCapsule(const Json& shape) {
    shape.AllowOnly({"shape", "at", "turn", "scale", "color", "radius", "height", "segments"});
    const float radius = Positive(shape["radius"]);
    const float height = Positive(shape["height"]);
    // The height includes both round ends: a radius of 0.3 needs at least 0.6, where nothing
    // straight is left between them.
    if (height < radius * 2) shape["height"].Fail("must be at least twice the radius");
    return solid::Capsule(radius, height, Segments(shape["segments"], 12, 4));
}

MeshPart ReadSphere(const Json& shape) {
    shape.AllowOnly({"shape", "at", "turn", "scale", "color", "radius", "segments"});
    return solid::Sphere(Positive(shape["radius"]), Segments(shape["segments"], 12, 4));
}

MeshPart ReadLathe(const Json& shape) {
    shape.AllowOnly({"shape", "at", "turn", "scale", "color", "profile", "segments", "crease"});
    const std::vector<Vec2> profile = Points(shape["profile"], 2);
    for (int i = 0; i < std::ssize(profile); ++i) {
        // x is the distance from the axis, so 0 lies on the axis itself.
        if (profile[i].x < 0) shape["profile"][i].Fail("a radius cannot be below 0");
        // Only neighbours are compared, since two equal points in a row make an edge without
        // length. A profile may come back to an earlier point later on.
        if (i > 0 && profile[i] == profile[i - 1]) shape["profile"][i].Fail("repeats the point before");
    }
    const float crease = shape["crease"].Float(60);
    if (crease < 0 || crease > 180) shape["crease"].Fail("expected degrees from 0 to 180");
    return solid::Lathe(profile, Segments(shape["segments"], 16), crease);
}

MeshPart ReadExtrusion(const Json& shape) {
    shape.AllowOnly({"shape", "at", "turn", "scale", "color", "outline", "depth", "bevel", "bevelSegments"});
    const std::vector<Vec2> outline = Points(shape["outline"], 3);
    if (CrossesItself(outline)) shape["outline"].Fail("crosses itself");
    // The area's sign only tells which way the points run, and both ways are accepted, so its size
    // alone counts. Three points on one line enclose about 0 and are refused.
    if (std::abs(SignedArea(outline)) < 1e-8f) shape["outline"].Fail("encloses no area");

    const float depth = Positive(shape["depth"]);
    const float bevel = NotNegative(shape["bevel"], 0);
    if (bevel * 2 >= depth) shape["bevel"].Fail("must be less than half the depth");
    if (bevel > 0) {
        // The face, moved inwards by the bevel, must stay inside and keep every edge's way round.
        const std::vector<Vec2> inset = InsetOutline(outline, bevel);
        // The checks below pair inset[i] with ordered[i]. They rely on InsetOutline giving its
        // corners counter-clockwise and in step with this copy, which is reversed when the source
        // runs clockwise.
        std::vector<Vec2> ordered(outline.begin(), outline.end());
        if (SignedArea(ordered) < 0) std::ranges::reverse(ordered);
        for (size_t i = 0; i < ordered.size(); ++i) {
            const size_t next = (i + 1) % ordered.size();
            // A product of 0 or less means that the edge has shrunk to nothing or turned round. In
            // a rectangle of 4 by 1, a bevel of 0.4 leaves the short edge 1 - 0.8 = 0.2 long,
            // while 0.6 makes it 1 - 1.2 = -0.2, which is refused. The second test refuses a
            // corner that lands on the outline or outside it.
            if (glm::dot(inset[next] - inset[i], ordered[next] - ordered[i]) <= 0 ||
                SignedDistance(ordered, inset[i]) >= 0) {
                shape["bevel"].Fail("too large for the outline");
            }
        }
        // Each edge can pass alone while two far parts of a concave outline run into each other,
        // so the inset is also tested as a whole.
        if (CrossesItself(inset)) shape["bevel"].Fail("too large for the outline");
    }
    return solid::Extrusion(outline, depth, bevel, Segments(shape["bevelSegments"], 2, 1, 16));
}

MeshPart ReadBox(const Json& shape) {
    shape.AllowOnly({"shape", "at", "turn", "scale", "color", "size"});
    return solid::Box(PositiveVec3(shape["size"]));
}

// Ties a name in the source to its reader. A new shape needs a reader and a row in kRecipes; the
// lookup and the error message both take their names from that table. The reader's AllowOnly list
// must also hold the keys that ReadShape uses: shape, at, turn, scale and color.
struct Recipe {
    std::string_view name;
    MeshPart (*read)(const Json&);
};

constexpr std::array<Recipe, 8> kRecipes{{
    {"box", ReadBox},
    {"bevelledBox", ReadBevelledBox},
    {"cylinder", ReadCylinder},
    {"cone", ReadCone},
    {"capsule", ReadCapsule},
    {"sphere", ReadSphere},
    {"lathe", ReadLathe},
    {"extrusion", ReadExtrusion},
}};

} // namespace

Vec3 ReadVec3(const Json& value, Vec3 absent) {
    if (value.IsNull()) return absent;
    if (!value.IsArray() || value.Size() != 3) value.Fail("expected [x, y, z]");
    return {value[0].Float(), value[1].Float(), value[2].Float()};
}

// A single number scales all three axes alike: 2 gives (2, 2, 2). Zero is refused, and has to be,
// because the model reader inverts the matrix made from a part's scale to get its normals.
Vec3 ReadScale(const Json& value) {
    if (value.IsNull()) return Vec3(1);
    if (value.IsNumber()) return Vec3(Positive(value));
    return PositiveVec3(value);
}

Color ReadModelColor(const Json& value) {
    const std::string text = value.String();
    for (const PaletteColor& color : kPalette) {
        // Palette names are tried first and must match exactly; other text goes on to
        // Color::Parse.
        if (color.name == text) return Color::Hex(color.rgb);
    }
    const std::optional<Color> color = Color::Parse(text);
    if (!color) value.Fail("expected a colour as RRGGBB or a name of the palette");
    return *color;
}

MeshPart ReadShape(const Json& shape, std::optional<Color> partColor) {
    const std::string kind = shape["shape"].String();
    const auto recipe = std::ranges::find(kRecipes, kind, &Recipe::name);
    if (recipe == kRecipes.end()) {
        shape["shape"].Fail(fmt::format("expected one of {}",
                                        fmt::join(kRecipes | std::views::transform(&Recipe::name), ", ")));
    }
    MeshPart part = recipe->read(shape);
    // The shape's own colour wins over the one from its part, which may itself come from a holder
    // further up.
    const std::optional<Color> color = shape.Has("color") ? ReadModelColor(shape["color"]) : partColor;
    if (!color) shape.Fail("has no colour, nor has its part or any part that holds it");
    // The reader builds the solid without regard to `at`, `turn` and `scale`; they are applied
    // here for all shapes alike, and when absent leave it unmoved, unturned and at factor 1.
    part = solid::Placed(std::move(part), ReadVec3(shape["at"], Vec3(0)),
                         FromEuler(ReadVec3(shape["turn"], Vec3(0))), ReadScale(shape["scale"]));
    return part.Tinted(*color);
}

} // namespace engine
