/*
 * Dresses an empty object as a kill zone at several sizes and measures the mesh it gets: it must
 * fit the zone's footprint, stay low and carry its stripes inside the edge.
 */
#include "modes/character/traps/kill_zone_look.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

TEST(KillZoneLook, APadWithStripesThatStaysLowAndInsideItsZone) {
    // A square, a long thin strip and a very small pad. The second number of the size runs along
    // z, not up.
    for (const Vec2 size : {Vec2(1.8f, 1.8f), Vec2(4, 0.8f), Vec2(0.4f, 0.4f)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Object& zone = ActiveScene().Create("KillZone");
        DressKillZone(zone, size);
        const MeshRenderer* renderer = zone.Get<MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->mesh);
        const Mesh& mesh = *renderer->mesh;
        EXPECT_EQ(mesh.Parts().size(), 1u) << "one draw";
        // The small slack here and below allows for rounding in the vertices.
        EXPECT_GE(mesh.Min().y, -1e-4f);
        EXPECT_LT(mesh.Max().y, 0.1f) << "low enough to walk on";
        EXPECT_GE(mesh.Min().x, -size.x / 2 - 1e-4f);
        EXPECT_LE(mesh.Max().x, size.x / 2 + 1e-4f);
        EXPECT_GE(mesh.Min().z, -size.y / 2 - 1e-4f);
        EXPECT_LE(mesh.Max().z, size.y / 2 + 1e-4f);
        // The stripes lie on the top, inside its lip.
        int striped = 0;
        // Stripes are told from the rest of the pad by their colour. On the smallest pad they must
        // lie within 0.15 of the middle.
        for (const MeshVertex& vertex : mesh.Parts()[0].vertices) {
            if (vertex.color != Color::Hex(0xFFB627)) continue;
            ++striped;
            EXPECT_LT(std::abs(vertex.position.x), size.x / 2 - 0.05f);
            EXPECT_LT(std::abs(vertex.position.z), size.y / 2 - 0.05f);
        }
        // Without this the loop would pass on a mesh that has no stripes.
        EXPECT_GT(striped, 0);
    }
}

} // namespace
} // namespace game
