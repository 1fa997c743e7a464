/*
 * Checks how an arena file becomes a layout, which arena follows after a number of wins, and which
 * picture the role card shows. The Arena helper holds one good file, and a test passes just the
 * keys that it changes, so a refusal comes from that change. Faults have to arrive as a
 * ContentError that names the place and the file. The tests of the list and the role card also
 * load the game's own level files, so a bad level or a missing picture fails here.
 */
#include "modes/character/round/arena_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/config/constants.h"
#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/assets/sprite.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/role_card.h"
#include "modes/character/setup/level_difficulty.h"

namespace game {
namespace {

// Overrides replace whole top-level values and are not merged: giving "figures" drops both the
// Baby and the Bat, and giving "player" replaces its role and place together. Keys that are not
// named keep their good values, so "{}" yields the base arena.
Json Arena(std::string_view overrides) {
    // The name given to the parser, "arena.json", is what the fault test later looks for in each
    // message.
    Json file = Json::Parse(R"({"mode": "arena", "size": [10, 10], "time": 60,
        "player": {"role": "Police", "at": [0, -3]},
        "closets": [{"at": [3, 3], "open": "west"}],
        "figures": [{"role": "Baby", "at": [1.5, 1.5]}, {"role": "Bat", "at": [-2, 2]}]})",
                            "arena.json");
    for (const auto& [key, value] : Json::Parse(overrides, "override").Members()) file.Set(key, value);
    return file;
}

TEST(ArenaLayout, AGoodArenaGivesItsRoomClosetsAndFigures) {
    const ArenaLayout layout = ParseArenaLayout(Arena("{}"));
    EXPECT_EQ(layout.shape.playerRole, Role::Police);
    EXPECT_FLOAT_EQ(layout.seconds, 60);
    // Four outer walls, and three of the closet's four: its west side is open.
    EXPECT_EQ(layout.shape.walls.size(), 7u);
    ASSERT_EQ(layout.closets.size(), 1u);
    // West is towards negative x; that side gets no wall.
    EXPECT_EQ(layout.closets[0].open, Vec3(-1, 0, 0));
    EXPECT_TRUE(ArenaLayout::IsHunted(Role::Baby));
    EXPECT_FALSE(ArenaLayout::IsHunted(Role::Bat));

    // A door between two walls of a partition, along z.
    const ArenaLayout parted = ParseArenaLayout(Arena(R"({"hunterPace": 1.2,
        "walls": [{"at": [-1, -3], "size": [0.3, 4]}, {"at": [-1, 3], "size": [0.3, 4]}],
        "doors": [{"at": [-1, 0], "along": "z", "width": 2}]})"));
    // The two walls are 4 long around z = -3 and z = 3, so they end at -1 and 1 and leave a gap of
    // exactly the door's width, 2.
    ASSERT_EQ(parted.doors.size(), 1u);
    EXPECT_FALSE(parted.doors[0].alongX);
    EXPECT_FLOAT_EQ(parted.doors[0].width, 2);
    EXPECT_FLOAT_EQ(parted.hunterPace, 1.2f);
    // The file names no goal, so this is the default.
    EXPECT_EQ(parted.goal, ArenaLayout::Goal::CatchAll);

    // A round to survive needs hunters and no target.
    const ArenaLayout watch =
        ParseArenaLayout(Arena(R"({"goal": "survive", "figures": [{"role": "Bat", "at": [1, 1]}]})"));
    EXPECT_EQ(watch.goal, ArenaLayout::Goal::Survive);

    // A rug lies over figures and traps alike; a solid toy may stand flush against the outer walls.
    const ArenaLayout furnished = ParseArenaLayout(Arena(R"({"traps": [[0, 0]], "props": [
        {"kind": "rug", "at": [1, 1.6]}, {"kind": "ball", "at": [4.6, -4.6]},
        {"kind": "car", "at": [-4.6, 0], "turn": 270}]})"));
    // All three are kept as props, but the rug adds no wall, which is why the walls grow by two
    // and not by three.
    ASSERT_EQ(furnished.shape.props.size(), 3u);
    EXPECT_EQ(furnished.shape.props[2].turn, 270);
    EXPECT_EQ(furnished.shape.walls.size(), 9u)
        << "the closet's three and the outer four, and the ball and car";
}

// Each row changes the good arena in one respect or in a few that belong together, and gives a
// piece of the message expected. Several rows place things just outside a shape to show that
// bodies have a size: the wall at [0.2, -3] begins at x = 0.05, yet the player at x = 0 stands in
// it, and the mine at x = -0.7 lies in a wall that ends at -0.85.
TEST(ArenaLayout, AFaultIsNamedWithItsPlace) {
    // Some rows need working out. The floor of 10 by 10 reaches from -5 to 5, so a player at x = 9
    // is outside. The wall at [-2, 0], 2 long, ends at x = -1 and holds one side of the door; the
    // message names the side left without a wall, [1, 0]. Five Babies, four Bats and the player
    // make 10 places, one more than there are prizes. A mine at [1.5, 0.5] is 1 away from the Baby
    // at [1.5, 1.5], which is too near to start.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"time": 0})", "time"},
        {R"({"size": [4, 10]})", "size"},
        {R"({"player": {"role": "Baby", "at": [0, 0]}})", "player"},
        {R"({"player": {"role": "Police", "at": [9, 0]}})", "outside the floor"},
        {R"({"player": {"role": "Police", "at": [0, 0], "viewDistance": 0}})", "player.viewDistance"},
        {R"({"figures": [{"role": "Bat", "at": [1, 1]}]})", "no target"},
        {R"({"figures": [{"role": "Nobody", "at": [1, 1]}]})", "is no role"},
        {R"({"closets": [{"at": [0, 0], "open": "up"}]})", "north, south"},
        {R"({"walls": [{"at": [0, 0], "size": [0, 1]}]})", "above 0"},
        {R"({"colour": 1})", "colour"},
        {R"({"doors": [{"at": [0, 0], "along": "x"}]})", "gap of walls"},
        {R"({"walls": [{"at": [0, 0], "size": [4, 0.3]}], "doors": [{"at": [0, 0], "along": "x"}]})",
         "blocked by a wall"},
        {R"({"walls": [{"at": [-2, 0], "size": [2, 0.3]}], "doors": [{"at": [0, 0], "along": "x"}]})",
         "[1, 0]"},
        {R"({"doors": [{"at": [0, 0], "along": "y"}]})", "x or z"},
        {R"({"doors": [{"at": [0, 0], "along": "x", "width": 0.8}]})", "width"},
        {R"({"hunterPace": 2})", "hunterPace"},
        {R"({"goal": "flee"})", "catch or survive"},
        {R"({"goal": "survive", "figures": [{"role": "Baby", "at": [1, 1]}]})", "no hunter"},
        {R"({"traps": [[1.5, 0.5]], "figures": [{"role": "Baby", "at": [1.5, 1.5]}]})",
         "figures[0].at: starts beside a mine"},
        // Starting places, closets and mines: out of the walls, and apart from the kill zones and mines.
        {R"({"walls": [{"at": [-2, 2.2], "size": [0.3, 2]}]})",
         "figures[1].at: stands in the wall at [-2, 2.2]"},
        {R"({"walls": [{"at": [0.2, -3], "size": [0.3, 0.3]}]})",
         "player.at: stands in the wall at [0.2, -3]"},
        {R"({"figures": [{"role": "Baby", "at": [3, 3]}, {"role": "Bat", "at": [2.2, 3.9]}]})",
         "figures[1].at: stands in the closet wall at [3, 3.975]"},
        {R"({"figures": [{"role": "Baby", "at": [1.5, 1.5]}, {"role": "Bat", "at": [0.8, -2.5]}]})",
         "figures[1].at: stands on the player's place"},
        {R"({"killZones": [{"at": [-2.5, 2], "size": [0.6, 0.6]}]})",
         "figures[1].at: stands on the kill zone at [-2.5, 2]"},
        {R"({"killZones": [{"at": [0, -3.6], "size": [1, 1]}]})", "player.at: stands on the kill zone"},
        {R"({"traps": [[0.5, -3.4]]})", "player.at: stands on the mine at [0.5, -3.4]"},
        {R"({"walls": [{"at": [-1, 0], "size": [0.3, 2]}], "traps": [[-0.7, 0]]})",
         "traps[0]: lies in a wall"},
        {R"({"traps": [[3.6, 3]]})", "traps[0]: lies in a wall"},
        {R"({"walls": [{"at": [3, 2.1], "size": [2, 0.3]}]})",
         "closets[0].at: stands in the wall at [3, 2.1]"},
        {R"({"closets": [{"at": [3, 3], "open": "west"}, {"at": [1.2, 3], "open": "west"}]})",
         "closets[1].at: stands in the closet wall at [3, 3.975]"},
        {R"({"figures": [{"role": "Baby", "at": [-4, -4]}, {"role": "Baby", "at": [-4, -2]},
            {"role": "Baby", "at": [-4, 0]}, {"role": "Baby", "at": [-4, 2]}, {"role": "Baby", "at": [-4, 4]},
            {"role": "Bat", "at": [4, -4]}, {"role": "Bat", "at": [4, -2]}, {"role": "Bat", "at": [4, 0]},
            {"role": "Bat", "at": [0, 4]}]})",
         "figures: makes 10 places with the player, and tables/leaderboard_rewards.json has prizes for 9"},
        // Toys: what they are, how they turn, and that a solid one leaves the ways and places free.
        {R"({"props": [{"kind": "lamp", "at": [0, 0]}]})", "props[0].kind: must be one of rug"},
        {R"({"props": [{"kind": "ball", "at": [0, 0], "turn": 45}]})", "0, 90, 180 or 270"},
        {R"({"props": [{"kind": "rug", "at": [4, 0]}]})", "wholly on the floor"},
        {R"({"props": [{"kind": "rug", "at": [0, 4.2], "turn": 90}]})", "wholly on the floor"},
        {R"({"walls": [{"at": [0, 0], "size": [2, 0.3]}], "props": [{"kind": "blocks", "at": [0, 0.3]}]})",
         "in a wall"},
        {R"({"props": [{"kind": "ball", "at": [-3, -1]}, {"kind": "car", "at": [-3, -0.3]}]})",
         "props[1].at: stands in a wall or another toy"},
        {R"({"walls": [{"at": [-1, -3], "size": [0.3, 4]}, {"at": [-1, 3], "size": [0.3, 4]}],
            "doors": [{"at": [-1, 0], "along": "z"}], "props": [{"kind": "ball", "at": [-0.3, 0.3]}]})",
         "in a doorway"},
        {R"({"props": [{"kind": "ball", "at": [1.2, 3.6]}]})", "in the way into a closet"},
        {R"({"traps": [[0, 0]], "props": [{"kind": "ball", "at": [0.3, 0.3]}]})", "on a trap"},
        {R"({"killZones": [{"at": [-3, -1], "size": [1, 1]}], "props": [{"kind": "teddy", "at": [-3, -1.5]}]})",
         "on a kill zone"},
        {R"({"props": [{"kind": "ball", "at": [0.5, -3.5]}]})", "on the player's place"},
        {R"({"props": [{"kind": "toyBox", "at": [-2, 2.9]}]})", "on a figure's place"},
    };
    for (const auto& [overrides, expected] : cases) {
        try {
            // The result is dropped, as only the exception matters here.
            ParseArenaLayout(Arena(overrides));
            // Reached only when nothing was thrown. The failure is recorded without leaving the
            // loop, so the remaining rows are still tried.
            ADD_FAILURE() << overrides << " was accepted";
        } catch (const ContentError& error) {
            // Only a piece of the message is compared, so its wording may change around that
            // piece; the full text is printed on a mismatch.
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
            // The author of a level must also be told which file is at fault.
            EXPECT_NE(std::string(error.what()).find("arena.json"), std::string::npos) << error.what();
        }
    }
}

TEST(ArenaList, ArenasComeInOrderAndTheLastOnesRepeat) {
    // loopFrom is an index into levels, not a level number: 1 means that the round starts again at
    // 502.
    const ArenaList list =
        ArenaList::Parse(Json::Parse(R"({"levels": [501, 502, 503], "loopFrom": 1})", "a"));
    // Indexed by arenas won: 0 to 2 go through the list, then 3 gives 502, 4 gives 503 and 5 gives
    // 502 again. 501 does not return.
    const int expected[] = {501, 502, 503, 502, 503, 502};
    for (int won = 0; won < 6; ++won) EXPECT_EQ(list.LevelAfter(won), expected[won]) << won;
    // An empty list has no arena to give, and a loopFrom of 1 points past the end of a list of
    // one; both are refused on parsing.
    EXPECT_THROW(ArenaList::Parse(Json::Parse(R"({"levels": [], "loopFrom": 0})", "a")), ContentError);
    EXPECT_THROW(ArenaList::Parse(Json::Parse(R"({"levels": [501], "loopFrom": 1})", "a")), ContentError);
    // The figures still grow faster through the stages where the arenas are played.
    const LevelStats& speed = LevelDifficulty::Default().aiSpeed;
    EXPECT_LT(speed.GetValue(Constants::LEVEL_UNLOCK_ARENA()),
              speed.GetValue(Constants::LEVEL_UNLOCK_ARENA() + 60));
    // Every arena of the game's list is a level that loads.
    for (const int level : ArenaList::Get().levels) {
        // Level 501 is read from levels/Level501.json. A failure names its level, and the loop
        // goes on to the others.
        EXPECT_NO_THROW(ParseArenaLayout(Json::Load(fmt::format("levels/Level{}.json", level)))) << level;
    }
}

// The role card's disc says who the player is: each role that an arena of the game gives the player has a
// picture of its own, and a role that none gives still has one to show.
TEST(RoleCard, EachRoleThatTheArenasGiveThePlayerHasItsOwnPicture) {
    // Keyed by role, so arenas that share a role count once. The map holds views, so the text that
    // RolePicture returns has to outlive the call.
    std::map<Role, std::string_view> pictures;
    for (const int level : ArenaList::Get().levels) {
        const Role role =
            ParseArenaLayout(Json::Load(fmt::format("levels/Level{}.json", level))).shape.playerRole;
        pictures.emplace(role, RolePicture(role));
    }
    // With a single role the comparison of pictures below would hold by itself, so the test stops
    // here.
    ASSERT_GE(pictures.size(), 2u) << "the arenas give the player more than one role";
    std::set<std::string_view> distinct;
    for (const auto& [role, picture] : pictures) {
        EXPECT_TRUE(Sprite::Exists(picture)) << EnumName(role) << ": " << picture;
        // Daddy's picture stands for the default here, so a role added to an arena without a
        // picture of its own is caught.
        EXPECT_NE(picture, RolePicture(Role::Daddy)) << EnumName(role) << " shows the default";
        distinct.insert(picture);
    }
    // The set merges equal names: three roles with two pictures between them would give 2 against
    // 3.
    EXPECT_EQ(distinct.size(), pictures.size()) << "two roles share a picture";
    EXPECT_TRUE(Sprite::Exists(RolePicture(Role::Daddy)));
}

} // namespace
} // namespace game
