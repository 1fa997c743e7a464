/*
 * Exercises two authoring helpers without a running game: the splitting of a number into given
 * parts, and the tracing of a collider from a mesh's side walls.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/math/polygon.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "puzzle/authoring/brox_collider_generator.h"
#include "puzzle/authoring/brox_extensions.h"

namespace game {
namespace {

TEST(Authoring, DetachedSplitsAValueOrGivesUp) {
    // Taking the largest part first is not enough: 6 - 5 leaves 1, which no part fits, so the
    // split has to fall back on 3 + 3 or 2 + 2 + 2.
    std::vector<int> parts{5, 2, 3};
    for (int value = 2; value < 30; ++value) {
        const std::vector<int> split = BroxExtensions::Detached(value, parts);
        EXPECT_EQ(std::accumulate(split.begin(), split.end(), 0), value);
        EXPECT_THAT(split, testing::Each(testing::AnyOfArray(parts)));
    }
    // Even parts can't make 7, and the 0 must not keep the search going for ever.
    std::vector<int> even{2, 4, 0};
    EXPECT_TRUE(BroxExtensions::Detached(7, even).empty());
}

TEST(Authoring, TheColliderGeneratorWalksTheOutlineOfAMeshsSides) {
    const std::vector<Vec2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    MeshPart sides = PolygonBorder(ell, 0); // Two rings, joined below.
    const int count = static_cast<int>(ell.size());
    sides.indices.clear();
    // Each edge becomes a wall of two triangles between the ring at z = 0 and its copy at z = 1.
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        sides.vertices[count + i].position.z = 1;
        sides.indices.insert(sides.indices.end(), {i, count + i, count + next, i, count + next, next});
    }
    Object& piece = ActiveScene().Create("Piece");
    const auto& renderer = piece.CreateChild("Model").Add<MeshRenderer>(MakeMesh({FlatPolygon(ell), sides}));

    piece.Add<BroxColliderGenerator>().GenerateCollider(renderer);
    EXPECT_EQ(piece.Get<PolygonCollider2D>()->Points().size(), ell.size());
    // The L is a 2 by 1 bar with a unit square on top, hence 3. The sign depends on the direction
    // of the walk, which is left open.
    EXPECT_FLOAT_EQ(std::abs(SignedArea(piece.Get<PolygonCollider2D>()->Points())), 3);
}

} // namespace
} // namespace game
