#include "modes/character/arena/arena_room.h"

#include <gtest/gtest.h>

#include "engine/assets/json.h"
#include "engine/frames.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "modes/character/round/arena_layout.h"

namespace game {
namespace {

ArenaShape ShapeOf(int level) {
    return ParseArenaLayout(Json::Load(fmt::format("levels/Level{}.json", level))).shape;
}

void ExpectSameMesh(const Mesh& made, const Mesh& expected) {
    ASSERT_EQ(made.Parts().size(), expected.Parts().size());
    for (size_t i = 0; i < made.Parts().size(); ++i) {
        const MeshPart& a = made.Parts()[i];
        const MeshPart& b = expected.Parts()[i];
        EXPECT_EQ(a.indices, b.indices);
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        for (size_t v = 0; v < a.vertices.size(); ++v) {
            EXPECT_EQ(a.vertices[v].position, b.vertices[v].position);
            EXPECT_EQ(a.vertices[v].color, b.vertices[v].color);
        }
    }
}

// Made a piece at a time ahead of the load, a room is the room that the load would make at once.
TEST(ArenaRoom, MadePieceByPieceItIsTheRoomMadeAtOnce) {
    // The largest arena, whose navigation mesh has more than one tile.
    const ArenaShape shape = ShapeOf(508);
    ArenaRoom& ahead = ArenaRoom::For("Level508", shape);
    int calls = 0;
    for (int made = ArenaRoom::PiecesMade(); ahead.MakePiece(); made = ArenaRoom::PiecesMade()) {
        EXPECT_LE(ArenaRoom::PiecesMade() - made, 1) << "one piece a call";
        ++calls;
    }
    EXPECT_TRUE(ahead.IsMade());
    EXPECT_GT(ahead.Navigation()->TileCount(), 1);
    EXPECT_EQ(calls, 3 + ahead.Navigation()->TileCount());

    ArenaRoom atOnce(shape);
    ExpectSameMesh(*ahead.Floor(), *atOnce.Floor());
    ExpectSameMesh(*ahead.Walls(), *atOnce.Walls());
    NavMesh& navigation = *atOnce.Navigation();
    navigation.BuildTiles(navigation.TileCount());
    EXPECT_EQ(ahead.Navigation()->PolygonCount(), navigation.PolygonCount());
    for (float x = -shape.width / 2; x <= shape.width / 2; x += 1.5f) {
        for (float z = -shape.depth / 2; z <= shape.depth / 2; z += 1.5f) {
            EXPECT_EQ(ahead.Navigation()->SamplePosition({x, 0, z}, 0.5f),
                      navigation.SamplePosition({x, 0, z}, 0.5f))
                << x << ", " << z;
        }
    }
}

// An arena built again on a room kept under its key makes nothing new and shows the same meshes; another key,
// or none, is a room of its own.
TEST(ArenaRoom, ASecondArenaOnTheSameRoomMakesNothingNew) {
    const ArenaShape shape = ShapeOf(503);
    const auto built = [&](const ArenaShape& room, std::string_view key) -> Object& {
        CharacterArena& arena = CharacterArena::Build(ActiveScene(), room, key);
        RunFrames(3);
        return arena.object;
    };
    Object& first = built(shape, "Level503");
    const int made = ArenaRoom::PiecesMade();
    const MeshPtr floor = first.Find("Floor")->Get<MeshRenderer>()->mesh;
    const NavMesh* navigation = first.Get<NavMeshSurface>()->Mesh();
    EXPECT_TRUE(first.Get<NavMeshSurface>()->IsBuilt());
    first.Destroy();
    RunFrames(1);

    Object& second = built(shape, "Level503");
    EXPECT_EQ(ArenaRoom::PiecesMade(), made);
    EXPECT_EQ(second.Find("Floor")->Get<MeshRenderer>()->mesh, floor);
    EXPECT_EQ(second.Find("Walls")->Get<MeshRenderer>()->mesh, ArenaRoom::For("Level503", shape).Walls());
    EXPECT_EQ(second.Get<NavMeshSurface>()->Mesh(), navigation);
    second.Destroy();
    RunFrames(1);

    for (std::string_view key : {"", "Level504"}) {
        const int before = ArenaRoom::PiecesMade();
        Object& other = built(key.empty() ? shape : ShapeOf(504), key);
        EXPECT_GT(ArenaRoom::PiecesMade(), before) << key;
        EXPECT_NE(other.Find("Floor")->Get<MeshRenderer>()->mesh, floor) << key;
        other.Destroy();
        RunFrames(1);
    }
    // A key that names another room than the one kept under it is not taken at its word.
    EXPECT_NE(ArenaRoom::For("Level503", ShapeOf(504)).Floor(), floor);
}

} // namespace
} // namespace game
