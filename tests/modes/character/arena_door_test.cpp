#include "modes/character/round/arena_door.h"

#include <gtest/gtest.h>

#include "engine/assets/json.h"
#include "engine/frames.h"
#include "engine/scene/scene.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"

namespace game {
namespace {

// A wall across the room at z = 1 with a doorway in its middle; the player starts south of it.
constexpr const char* kRoom = R"({"mode": "arena", "size": [10, 10], "time": 60,
    "player": {"role": "Police", "at": [0, -3]},
    "walls": [{"at": [-3, 1], "size": [4, 0.3]}, {"at": [3, 1], "size": [4, 0.3]}],
    "doors": [{"at": [0, 1], "along": "x"}],
    "figures": [{"role": "Baby", "at": [4, 4]}]})";

float LeftLeafAngle(const ArenaDoor& door) {
    const float z = ToEuler(door.Portal().leftDoor->LocalRotation()).z;
    return z > 180 ? z - 360 : z;
}

TEST(ArenaDoor, OpensForWhoeverComesNearLetsThemThroughAndShutsBehind) {
    RunSeconds(1); // past the first opening time of the clock
    const ArenaLayout layout = ParseArenaLayout(Json::Parse(kRoom, "a"));
    CharacterArena& arena = CharacterArena::Build(ActiveScene(), layout.shape);
    ArenaDoor* door = &ArenaDoor::Build(arena.object, layout.doors.at(0), arena);
    RunFrames(2);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_NEAR(LeftLeafAngle(*door), 0, 0.5f);

    PlayerWithHealth& player = arena.Player();
    const Vec3 beyond(0, 0, 3.5f);
    ASSERT_TRUE(arena.RunTo(player, beyond));
    bool openedOnTheWay = false;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        RunFrames(1);
        if (door->IsOpen() && LeftLeafAngle(*door) < -170 && !openedOnTheWay) {
            openedOnTheWay = true;
            // Open, the leaf lies over the wall beside the doorway, against the face nearer the camera.
            const Vec3 leaf = door->Portal().leftDoor->Find("leaf")->Position();
            EXPECT_GT(std::abs(leaf.x), 0.9f);
            EXPECT_LT(leaf.z, 1 - 0.15f);
            EXPECT_GT(leaf.z, 1 - 0.4f);
        }
        // Only through the doorway, never through the wall beside it.
        const Vec3 at = player.object.Position();
        EXPECT_FALSE(std::abs(at.z - 1) < 0.3f && std::abs(at.x) > 0.9f) << at.x << ", " << at.z;
    }
    EXPECT_TRUE(openedOnTheWay);
    EXPECT_LT(glm::distance(player.object.Position(), beyond), 0.4f) << "the doorway is on the mesh";
    RunSeconds(1);
    EXPECT_FALSE(door->IsOpen()) << "nobody is near any more";
    EXPECT_NEAR(LeftLeafAngle(*door), 0, 0.5f);
}

// A shut door hides what is behind it from the cones as a wall does; once open, the doorway is clear.
TEST(ArenaDoor, AShutDoorStopsTheConesAndAnOpenOneDoesNot) {
    RunSeconds(1);
    const ArenaLayout layout = ParseArenaLayout(Json::Parse(kRoom, "a"));
    CharacterArena& arena = CharacterArena::Build(ActiveScene(), layout.shape);
    ArenaDoor& door = ArenaDoor::Build(arena.object, layout.doors.at(0), arena);
    PlayerWithHealth& player = arena.Player();
    // Facing north through the doorway at a runner beyond it, both out of the door's reach.
    player.object.SetPosition({0, 0, -1}).SetRotation(kNoRotation);
    Character& runner = arena.Spawn(Role::Baby, {0, 0, 3.2f});
    runner.SetCanMove(false);
    const auto sees = [&] {
        FieldOfView& cone = arena.ConeOf(player);
        cone.DrawFieldOfView();
        return std::ranges::any_of(cone.Characters(),
                                   [&](const auto& seen) { return seen.Get() == &runner; });
    };
    RunFrames(2);
    ASSERT_FALSE(door.IsOpen());
    EXPECT_FALSE(sees()) << "behind the shut door";

    player.object.SetPosition({0, 0, -0.2f});
    RunSeconds(1);
    ASSERT_TRUE(door.IsOpen());
    EXPECT_TRUE(sees()) << "through the open doorway";
}

} // namespace
} // namespace game
