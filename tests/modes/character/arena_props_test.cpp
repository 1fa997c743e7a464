#include "modes/character/arena/arena_props.h"

#include <gtest/gtest.h>

#include "engine/assets/json.h"
#include "engine/frames.h"
#include "engine/scene/scene.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"
#include "modes/character/round/arena_layout.h"

namespace game {
namespace {

/// The player at the south, facing north at a target, and one toy on the line between them.
ArenaLayout RoomWith(const char* kind) {
    return ParseArenaLayout(Json::Parse(fmt::format(R"({{"mode": "arena", "size": [10, 10], "time": 60,
        "player": {{"role": "Police", "at": [0, -3]}},
        "figures": [{{"role": "Baby", "at": [0, 0.4]}}],
        "props": [{{"kind": "{}", "at": [0, -1.4], "turn": 90}}, {{"kind": "rug", "at": [0, 3]}}]}})",
                                                    kind),
                                        "arena.json"));
}

bool PlayerSeesTheTarget(CharacterArena& arena) {
    FieldOfView& cone = arena.ConeOf(arena.Player());
    cone.DrawFieldOfView();
    return !cone.Characters().empty();
}

/// A solid toy has a wall of its turned footprint and height (a rug none), which a figure walks round and
/// which hides what is behind it from a cone when it stands higher than the cone's eye.
void ExpectAToyInTheWay(const char* kind, bool hides) {
    const ArenaLayout layout = RoomWith(kind);
    ASSERT_EQ(layout.shape.props.size(), 2u);
    EXPECT_EQ(std::ranges::count_if(layout.shape.walls, [](const ArenaWall& wall) { return wall.prop; }), 1);
    const ArenaWall& toy = layout.shape.walls.back();
    ASSERT_TRUE(toy.prop);
    EXPECT_EQ(toy.size, layout.shape.props[0].Size());
    EXPECT_EQ(toy.centre, Vec3(0, toy.size.y / 2, -1.4f));

    CharacterArena& arena = CharacterArena::Build(ActiveScene(), layout.shape);
    arena.Spawn(Role::Baby, layout.figures[0].at);
    // Sent across the room through the toy's place.
    Character& walker = arena.Spawn(Role::Bat, {-2.5f, 0, -1.4f}, 90);
    const Vec3 goal(2.5f, 0, -1.4f);
    ASSERT_TRUE(arena.RunTo(walker, goal));
    RunFrames(1);
    EXPECT_EQ(PlayerSeesTheTarget(arena), !hides);
    for (int frame = 0; frame < 8 * 60; ++frame) {
        RunFrames(1);
        const Vec3 at = walker.object.Position();
        EXPECT_FALSE(std::abs(at.x - toy.centre.x) < toy.size.x / 2 &&
                     std::abs(at.z - toy.centre.z) < toy.size.z / 2)
            << at.x << ", " << at.z;
    }
    EXPECT_LT(glm::distance(walker.object.Position(), goal), 0.3f);
}

TEST(ArenaProps, TallBlocksStopFiguresAndHideWhatIsBehindThemAsAWallDoes) {
    ExpectAToyInTheWay("blocks", true);
    // Turned a quarter, the blocks stand across the walker's way.
    EXPECT_EQ(RoomWith("blocks").shape.walls.back().size, Vec3(0.6f, 1.35f, 1.1f));
}

TEST(ArenaProps, ALowBallStopsFiguresButIsSeenOver) {
    ExpectAToyInTheWay("ball", false);
}

} // namespace
} // namespace game
