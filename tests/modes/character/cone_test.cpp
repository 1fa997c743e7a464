/*
 * Checks the fan of rays a figure sees with: its reach, its shape, what it lists and its range
 * test. Figures and boxes are placed on chosen layers around a looker, DrawFieldOfView casts the
 * rays, and the tests then read the points, triangles and lists it filled. ViewDistance and
 * IsInRange are asked without drawing, and in places without a cone object.
 */
#include "modes/character/cone/field_of_view.h"

#include <gtest/gtest.h>

#include "core/scene/layers.h"
#include "engine/frames.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/scene.h"
#include "modes/character/character/character.h"
#include "platform/log.h"

namespace game {
namespace {

// The trap layer is left out, so a test that wants rays to meet something on it must add it to the
// figure's mask.
constexpr LayerMask kBlockers = MaskOf(layers::kDefault) | MaskOf(layers::kPlayer);

/// A figure at `at` facing +z, with a capsule on the player layer.
Character& Figure(std::string name, Vec3 at, bool isPlayer = false) {
    // The capsule stands on the ground with its middle at 0.6, the height of the cone object, so
    // level rays pass through the middle of other figures. Its layer is in kBlockers, so figures
    // stop rays as walls do.
    Object& root = ActiveScene().Create(std::move(name));
    root.tag = tags::kPlayer;
    root.SetLayer(layers::kPlayer).SetPosition(at);
    root.Add<CapsuleCollider3D>(0.3f, 1.2f, Vec3(0, 0.6f, 0));
    Character& character = root.Add<Character>();
    character.fovBlockLayer = kBlockers;
    character.fovMeshFilter = &root.CreateChild("cone").SetLocalPosition({0, 0.6f, 0});
    character.SetIsPlayer(isPlayer);
    character.Renew();
    return character;
}

// The box is centred on the given point: a wall at z = 3 that is 0.2 deep has its near face at
// 2.9.
Object& Block(std::string name, Vec3 at, Vec3 size, int layer = layers::kDefault) {
    Object& block = ActiveScene().Create(std::move(name));
    block.SetLayer(layer).SetPosition(at);
    block.Add<BoxCollider3D>(size);
    return block;
}

TEST(FieldOfView, ReachesFurtherForThePlayerAndForBiggerFigures) {
    Character& zombie = Figure("zombie", Vec3(0));
    Character& player = Figure("player", {20, 0, 0}, true);
    FieldOfView zombieCone(zombie, zombie.fovMeshFilter.Get());
    FieldOfView playerCone(player, nullptr);
    EXPECT_FLOAT_EQ(zombieCone.ViewDistance(), 7);
    EXPECT_FLOAT_EQ(playerCone.ViewDistance(), 8);
    // The cone was made before the figure grew, so the distance has to follow the current scale: 7
    // * 2 = 14.
    zombie.SetScaleRatio(2);
    EXPECT_FLOAT_EQ(zombieCone.ViewDistance(), 14);
}

TEST(FieldOfView, SweepsItsRaysFromTheLeftEdgeAndStopsThemAtWallsListingNothing) {
    Character& looker = Figure("looker", Vec3(0));
    Block("wall", {0, 1, 3}, {0.6f, 2, 0.2f});
    FieldOfView cone(looker, looker.fovMeshFilter.Get());
    cone.DrawFieldOfView();
    const std::vector<Vec3>& points = cone.Vertices();
    // The eye comes first, followed by the ends of 50 rays, which makes 51 points; ray k, counted
    // from 1, ends at point k.
    ASSERT_EQ(points.size(), 51u);
    ASSERT_EQ(cone.Triangles().size(), 150u);
    EXPECT_EQ(points[0], Vec3(0));
    const auto angleOf = [](Vec3 p) { return Degrees(std::atan2(p.z, p.x)); };
    // The 75 degree fan is centred on +z, which is 90 degrees here, so it runs from 90 + 37.5 =
    // 127.5 down to 52.5. Fifty rays leave 49 gaps of 75 / 49 degrees.
    EXPECT_NEAR(angleOf(points[1]), 127.5f, 1e-3f);
    EXPECT_NEAR(angleOf(points[2]), 127.5f - 75.0f / 49, 1e-3f);
    EXPECT_NEAR(angleOf(points[50]), 52.5f, 1e-3f);
    EXPECT_NEAR(glm::length(points[1]), 7, 1e-4f) << "a ray that meets nothing ends at the view distance";
    // The looker's own capsule has a radius of 0.3 and the wall is 2.9 away, so a point nearer
    // than 2.5 could only come from the looker itself.
    for (size_t k = 1; k < points.size(); ++k)
        EXPECT_GT(glm::length(points[k]), 2.5f) << "ray " << k << " stopped within the looker itself";
    // The middle ray runs straight ahead into the wall's near face.
    EXPECT_NEAR(points[25].z, 2.9f, 0.02f);
    EXPECT_TRUE(cone.Characters().empty());
    EXPECT_TRUE(cone.BreakableObjectsInView().empty());
    // The second and third entries of triple 7 are points 7 and 8: each triangle joins
    // neighbouring ray ends.
    EXPECT_EQ(cone.Triangles()[3 * 7 + 1], 7);
    EXPECT_EQ(cone.Triangles()[3 * 7 + 2], 8);

    // Stretched by its shake, the fan still ends at the wall, not beyond it.
    const Vec3 atWall = cone.transform().ToWorld(points[25]);
    // The points are in the cone object's own space, so a stretched object needs shorter ones to
    // reach the same wall: at 1.3 along z, 2.9 becomes about 2.23.
    looker.fovMeshFilter->SetLocalScale({1.8f, 1, 1.3f});
    cone.DrawFieldOfView();
    EXPECT_NEAR(glm::distance(cone.transform().ToWorld(cone.Vertices()[25]), atWall), 0, 1e-4f);
}

TEST(FieldOfView, ListsTheLivingFiguresItMeetsOncePerColliderAndBreakablesByLayer) {
    Character& player = Figure("player", Vec3(0), true);
    Character& alive = Figure("alive", {-1.2f, 0, 4});
    Character& dead = Figure("dead", {1.2f, 0, 4});
    Character& undying = Figure("undying", {0, 0, 6});
    dead.Die(nullptr);
    undying.SetCanDie(false);
    // A second collider of the living one, on a child of its own.
    alive.object.CreateChild("shield")
        .SetLayer(layers::kDefault)
        .SetLocalPosition({0.5f, 0.6f, -0.4f})
        .Add<SphereCollider3D>(0.25f);
    Object& pot = Block("pot", {-1.5f, 0.6f, 2.5f}, Vec3(0.5f));
    pot.tag = tags::kBreakable;
    Object& crate = Block("crate", {1.5f, 0.6f, 2.5f}, Vec3(0.5f), layers::kTrap);
    crate.tag = tags::kBreakable;
    // Waits 20 units behind the player, out of reach, until the two change places below.
    Character& zombie = Figure("zombie", {0, 0, -20});
    zombie.fovBlockLayer = kBlockers | MaskOf(layers::kTrap);
    player.fovBlockLayer = kBlockers | MaskOf(layers::kTrap);

    FieldOfView cone(player, player.fovMeshFilter.Get());
    cone.DrawFieldOfView();
    std::vector<std::string> seen;
    for (const auto& c : cone.Characters()) seen.push_back(c->object.name);
    // One entry for the capsule and one for the shield, which has no character of its own and
    // counts for its parent. The dead and the undying figure are left out although both are within
    // the player's reach of 8.
    EXPECT_EQ(seen, (std::vector<std::string>{"alive", "alive"}));
    ASSERT_EQ(cone.BreakableObjectsInView().size(), 2u);

    // The same things seen by another figure: the crate is not on the default layer.
    zombie.object.SetPosition(Vec3(0));
    player.object.SetPosition({0, 0, -20});
    FieldOfView zombieCone(zombie, zombie.fovMeshFilter.Get());
    zombieCone.DrawFieldOfView();
    // Both lookers have the same blocking mask, so the difference comes from the player flag: the
    // player lists breakables on the trap layer too.
    ASSERT_EQ(zombieCone.BreakableObjectsInView().size(), 1u);
    EXPECT_EQ(zombieCone.BreakableObjectsInView()[0]->name, "pot");
}

TEST(FieldOfView, TellsWhatIsInRangeOnTheGroundWhateverTheHeight) {
    Character& looker = Figure("looker", Vec3(0));
    FieldOfView cone(looker, nullptr);
    struct Case {
        Vec3 point;
        float size;
        bool inRange;
    };
    // The reach is 7, and a point's size counts towards it: 7.5 - 0.6 = 6.9 is in range. At the
    // sides the size is held against the edge of the fan: the last point lies about 0.69 outside
    // the left edge, less than its size of 1.
    const Case cases[] = {
        {{0, 0, 5}, 0, true},        // straight ahead
        {{0, 9, 5}, 0, true},        // and high above
        {{0, 0, 7.5f}, 0, false},    // too far
        {{0, 0, 7.5f}, 0.6f, true},  // but wide enough to reach
        {{0, 0, -0.9f}, 0, true},    // behind, within the figure's size
        {{0, 0, -1.5f}, 0.6f, true}, // and with its own size
        {{0, 0, -3}, 0, false},      // behind
        {{-5, 0, 2}, 0.2f, false},   // wholly left of the left edge
        {{5, 0, 2}, 0.2f, false},    // wholly right of the right edge
        {{-2.4f, 0, 2}, 1, true},    // partly inside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cone.IsInRange(c.point, c.size), c.inRange)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

TEST(FieldOfView, OfFewerThanTwoRaysSeesNothingAndSaysSoOnce) {
    Character& looker = Figure("looker", Vec3(0));
    // Stands straight ahead and well within reach, so only the number of rays can explain an empty
    // list.
    Figure("target", {0, 0, 3});
    std::vector<std::string> errors;
    platform::SetLogSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) errors.emplace_back(line);
    });
    FieldOfView cone(looker, looker.fovMeshFilter.Get());
    // The rays are spread over rays - 1 gaps, so fewer than two make no fan. Drawing twice with
    // each data checks that the error is not repeated every frame: four draws, two errors.
    for (const int rays : {1, 0}) {
        cone.SetParameter(std::make_shared<ConeFOVData>(75, 7, rays));
        cone.DrawFieldOfView();
        cone.DrawFieldOfView();
        EXPECT_TRUE(cone.Characters().empty());
    }
    // The sink writes to a local vector, so it is removed before that vector goes out of scope.
    platform::SetLogSink({});
    EXPECT_EQ(errors.size(), 2u) << "once for each cone data";
    // Two rays are the least that work, giving the eye and two ends. The same cone recovers once
    // it gets usable data.
    cone.SetParameter(std::make_shared<ConeFOVData>(75, 7, 2));
    cone.DrawFieldOfView();
    EXPECT_EQ(cone.Vertices().size(), 3u);
}

} // namespace
} // namespace game
