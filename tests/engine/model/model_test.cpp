/*
 * Checks how a JSON source becomes a Model: which sources are refused and in what words, how parts
 * nest, and how stored models load by key. Parse turns a short source into a Model under a fixed
 * file name, and ProblemWith wraps Parse to hand back the error's text. WithShape puts valid
 * surroundings round a shape, so that a case holds little besides its mistake. The last test goes
 * through Model::Load instead and depends on the models stored under content/models.
 */
#include "engine/model/model.h"

#include <gmock/gmock.h>

#include "engine/assets/json.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// Single quotes stand for double ones, which keeps the sources short.
Model Parse(std::string text) {
    // The text was taken by value, so the caller's string keeps its single quotes. An apostrophe
    // inside a name would be turned into a double quote too and end the string early.
    std::ranges::replace(text, '\'', '"');
    return Model::Parse(Json::Parse(text, "content/models/bad.json"));
}

// Turns the refusal into a value that can be compared. A source that parses gives "no problem",
// which matches no expected message, so a case that is wrongly accepted fails with a readable
// text. An exception that isn't a ContentError passes through and fails the test.
std::string ProblemWith(std::string text) {
    try {
        Parse(std::move(text));
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no problem";
}

/// A part named "a" with one shape, and what follows it in the source.
std::string WithShape(const std::string& shape, const std::string& rest = "") {
    // The rest lands after the bracket that closes the list of parts and before the last brace, so
    // it has to begin with a comma, as kClip does.
    return "{'parts': [{'name': 'a', 'color': 'red', 'shapes': [" + shape + "]}]" + rest + "}";
}

// A valid clip for the cases about transitions: its two keys, at 0 and 1 seconds, lie within its
// length of 1 second. With it in place 'walk' is a known clip, and the fault found is the
// transition's own.
const std::string kClip =
    ", 'clips': {'walk': {'seconds': 1, 'tracks': {'a': {'turnX': [[0, 0], [1, 30]]}}}}";

// The problem is written without the file name, which the loop puts in front.
struct BadSource {
    std::string source;
    std::string problem;
};

TEST(ModelTest, ABadSourceIsRefusedWithItsFileAndPlace) {
    // Several cases sit right at a limit. A smallest side of 0.2 has a half of 0.1, so a bevel of
    // 0.1 is not less than half and is refused. A capsule of radius 0.5 needs a height of 1, so
    // 0.8 fails. Two keys at 0.5 seconds show that times must rise strictly, and 'Speed >= 1' that
    // an operator outside the four listed ones is refused.
    const BadSource cases[] = {
        {"{}", "parts: expected a list"},
        {"{'parts': []}", "parts: expected at least one part"},
        {"{'parts': [{'name': 'a', 'colour': 'red'}]}", "parts[0].colour: unknown member"},
        {"{'parts': [{'name': 'a', 'color': 'grey'}]}",
         "parts[0].color: expected a colour as RRGGBB or a name of the palette"},
        {"{'parts': [{'name': 'a', 'parts': [{'name': 'b'}, {'name': 'a'}]}]}",
         "parts[0].parts[1].name: another part is named 'a'"},
        {"{'parts': [{'name': 'a/b'}]}", "parts[0].name: expected a name without '/'"},
        {"{'parts': [{'name': 'a', 'scale': [1, -1, 1]}]}", "parts[0].scale[1]: expected a number above 0"},
        {"{'parts': [{'name': 'a', 'shapes': [{'shape': 'box', 'size': [1, 1, 1]}]}]}",
         "parts[0].shapes[0]: has no colour, nor has its part or any part that holds it"},
        {WithShape("{'shape': 'box', 'size': [1, 0, 1]}"),
         "parts[0].shapes[0].size[1]: expected a number above 0"},
        {WithShape("{'shape': 'box', 'size': [1, 1]}"), "parts[0].shapes[0].size: expected [x, y, z]"},
        {WithShape("{'shape': 'pyramid'}"),
         "parts[0].shapes[0].shape: expected one of box, bevelledBox, cylinder, cone, capsule, sphere, "
         "lathe, extrusion"},
        {WithShape("{'shape': 'bevelledBox', 'size': [1, 0.2, 1], 'bevel': 0.1}"),
         "parts[0].shapes[0].bevel: must be less than half the smallest side"},
        {WithShape("{'shape': 'bevelledBox', 'size': [1, 1, 1], 'bevel': 0.1, 'segments': 3}"),
         "parts[0].shapes[0].segments: expected an even number"},
        {WithShape("{'shape': 'cylinder', 'radius': 0.5, 'height': 1, 'segments': 2}"),
         "parts[0].shapes[0].segments: expected an integer from 3 to 64"},
        {WithShape("{'shape': 'capsule', 'radius': 0.5, 'height': 0.8}"),
         "parts[0].shapes[0].height: must be at least twice the radius"},
        {WithShape("{'shape': 'sphere', 'radius': 1, 'at': [0, 1]}"),
         "parts[0].shapes[0].at: expected [x, y, z]"},
        {WithShape("{'shape': 'lathe', 'profile': [[0, 0], [-1, 0.5], [0, 1]]}"),
         "parts[0].shapes[0].profile[1]: a radius cannot be below 0"},
        {WithShape("{'shape': 'extrusion', 'outline': [[0, 0], [1, 1], [1, 0], [0, 1]], 'depth': 1}"),
         "parts[0].shapes[0].outline: crosses itself"},
        {WithShape(
             "{'shape': 'extrusion', 'outline': [[0, 0], [1, 0], [0.5, 0.1]], 'depth': 1, 'bevel': 0.2}"),
         "parts[0].shapes[0].bevel: too large for the outline"},
        {WithShape("{'shape': 'sphere', 'radius': 1}",
                   ", 'clips': {'walk': {'seconds': 1, 'tracks': {'tail': {}}}}"),
         "clips.walk.tracks.tail: no part has this name"},
        {WithShape("{'shape': 'sphere', 'radius': 1}",
                   ", 'clips': {'walk': {'seconds': 1, 'tracks': {'a': {'spin': []}}}}"),
         "clips.walk.tracks.a.spin: expected moveX, moveY, moveZ, turnX, turnY, turnZ, scale, scaleX, scaleY "
         "or scaleZ"},
        {WithShape("{'shape': 'sphere', 'radius': 1}",
                   ", 'clips': {'walk': {'seconds': 1, 'tracks': {'a': {'turnX': [[0, 0], [2, 30]]}}}}"),
         "clips.walk.tracks.a.turnX[1][0]: expected seconds from 0 to 1"},
        {WithShape("{'shape': 'sphere', 'radius': 1}",
                   ", 'clips': {'walk': {'seconds': 1, 'tracks': {'a': {'turnX': [[0.5, 0], [0.5, 30]]}}}}"),
         "clips.walk.tracks.a.turnX[1][0]: must come after the key before"},
        {WithShape("{'shape': 'sphere', 'radius': 1}", ", 'clips': {'walk': {'seconds': 1, 'then': 'run'}}"),
         "clips.walk.then: no clip has this name"},
        {WithShape("{'shape': 'sphere', 'radius': 1}", kClip + ", 'transitions': [{'to': 'run'}]"),
         "transitions[0].to: no clip has this name"},
        {WithShape("{'shape': 'sphere', 'radius': 1}",
                   kClip + ", 'transitions': [{'to': 'walk', 'when': ['Speed >= 1']}]"),
         "transitions[0].when[0]: expected \"Name\", \"!Name\" or \"Name > 0.1\" (>, <, == or !=)"},
        {WithShape("{'shape': 'sphere', 'radius': 1}",
                   kClip + ", 'transitions': [{'to': 'walk', 'when': ['Speed > fast']}]"),
         "transitions[0].when[0]: expected \"Name\", \"!Name\" or \"Name > 0.1\" (>, <, == or !=)"},
    };
    // The whole message is compared, so rewording an error or changing how a place is written
    // means changing the case as well. The source is printed on failure because the cases have no
    // names.
    for (const BadSource& bad : cases) {
        EXPECT_EQ(ProblemWith(bad.source), "content/models/bad.json: " + bad.problem) << bad.source;
    }
    // Broken JSON must also arrive as a ContentError that names the file. Just the start is
    // compared, which leaves the parser free to word the rest.
    EXPECT_THAT(ProblemWith("{'parts': [}"), testing::StartsWith("content/models/bad.json: "));
}

TEST(ModelTest, PartsNestWithTheirPivotsAndPassTheirColourDown) {
    const Model model = Parse(R"({'parts': [{'name': 'body', 'at': [0, 1, 0], 'color': 'green',
        'shapes': [{'shape': 'box', 'size': [1, 1, 1]}],
        'parts': [{'name': 'head', 'at': [0, 1, 0], 'turn': [0, 90, 0], 'scale': 2,
                   'shapes': [{'shape': 'box', 'size': [1, 1, 1], 'at': [0, 0.5, 0]},
                              {'shape': 'sphere', 'radius': 0.1, 'color': '2B2440'}]},
                  {'name': 'pivot', 'at': [1, 0, 0]}]}]})");

    // Parts come out as one flat list with a parent ahead of its children, and the parent is an
    // index into that list. The body at 0 has no parent, hence -1, and both of its children point
    // to 0.
    std::vector<std::pair<std::string, int>> tree;
    for (const ModelPart& part : model.Parts()) tree.emplace_back(part.name, part.parent);
    EXPECT_THAT(tree, ElementsAre(std::pair("body", -1), std::pair("head", 0), std::pair("pivot", 0)));
    const ModelPart& head = *model.FindPart("head");
    // The source gives the scale as the single number 2, which stands for all three axes.
    EXPECT_EQ(head.scale, Vec3(2));
    EXPECT_NEAR(glm::angle(head.rotation), Radians(90), 1e-5f);
    // The shapes of a part are joined in source order, so the first vertex is the box's and the
    // last is the sphere's. The box names no colour and neither does the head, so it gets the
    // body's green, while the sphere keeps its own.
    EXPECT_EQ(head.mesh->Parts().front().vertices.front().color, Color::Hex(0x21B67D));
    EXPECT_EQ(head.mesh->Parts().front().vertices.back().color, Color::Hex(0x2B2440));
    // A part without shapes is still found by name but has no mesh, so callers must check the mesh
    // before they use it.
    EXPECT_EQ(model.FindPart("pivot")->mesh, nullptr);
    EXPECT_EQ(model.FindPart("tail"), nullptr);
    EXPECT_FALSE(model.IsFigure());

    // The whole mesh stands each part where its pivots put it: the head's box, twice as large, tops it at 4.
    EXPECT_EQ(model.TriangleCount(), static_cast<int>(model.Parts()[0].mesh->Parts()[0].indices.size() +
                                                      head.mesh->Parts()[0].indices.size()) /
                                         3);
    // The head's pivot stands at 1 + 1 = 2. Its box is centred 0.5 above that, doubled to 1, with
    // a half side of 0.5, also doubled to 1: 2 + 1 + 1 = 4. The lowest point is the body's, 1 -
    // 0.5 = 0.5.
    EXPECT_NEAR(model.WholeMesh()->Max().y, 4, 1e-5f);
    EXPECT_NEAR(model.WholeMesh()->Min().y, 0.5f, 1e-5f);
}

TEST(ModelTest, ModelsLoadByKeyOnceAndAnUnknownOneIsNamed) {
    // A superset is asked for, so adding a model doesn't break the test, while removing or
    // renaming one of these four does.
    EXPECT_THAT(Model::Keys(), IsSupersetOf({"people/toy", "town/house", "town/lamp", "town/tree"}));
    const auto house = Model::Load("town/house");
    // The two handles are compared, so the second load has to give back the model that the first
    // one made.
    EXPECT_EQ(house, Model::Load("town/house"));
    EXPECT_EQ(house->Key(), "town/house");
    // Roofs and walls a player reads as built with care, at a cost a town of them can bear.
    EXPECT_THAT(house->TriangleCount(), testing::AllOf(testing::Gt(100), testing::Lt(600)));
    EXPECT_THROW(
        {
            try {
                Model::Load("town/castle");
            } catch (const ContentError& error) {
                EXPECT_STREQ(error.what(), "content/models/town/castle.json: there is no such model");
                // EXPECT_THROW sees just what leaves the block. Without the rethrow the message
                // would be checked, but the block would end normally and the test would fail.
                throw;
            }
        },
        ContentError);
}

} // namespace
} // namespace engine
