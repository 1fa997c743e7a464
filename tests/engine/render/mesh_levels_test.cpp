// Coarser versions of a mesh for when it is small on the screen.

#include "engine/render/mesh_levels.h"

#include <gtest/gtest.h>

#include "engine/model/solids.h"
#include "engine/render/mesh_builders.h"

namespace engine {
namespace {

size_t Triangles(const Mesh& mesh) {
    size_t count = 0;
    for (const MeshPart& part : mesh.Parts()) count += part.indices.size() / 3;
    return count;
}

TEST(MeshLevelsTest, ARoundMeshGetsCoarserVersionsOfItsShapeWithNoDegenerateTriangle) {
    const struct {
        const char* name;
        MeshPtr mesh;
    } cases[] = {
        {"tree crown", MakeMesh({solid::Sphere(0.7f, 16)})},
        {"fine ball", MakeMesh({solid::Sphere(2, 32)})},
        {"ball and bead", MakeMesh({solid::Sphere(1, 24).Moved({0, 2, 0}), solid::Sphere(0.5f, 16)})},
    };
    for (const auto& [name, mesh] : cases) {
        SCOPED_TRACE(name);
        const std::vector<MeshLevel>& levels = mesh->Levels();
        // Without a level the loop below would check nothing and still pass, so an empty list ends
        // the case here.
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(&levels, &mesh->Levels()); // made once
        const float extent = glm::length(mesh->Max() - mesh->Min());
        size_t before = Triangles(*mesh);
        for (const MeshLevel& level : levels) {
            const Mesh& coarse = *level.mesh;
            // Each level has under two thirds of the triangles of the one before it, the full mesh
            // standing before the first, and at most half of the full mesh's. From 900 triangles a
            // first level may keep 450, and the next must then have fewer than 300.
            EXPECT_LT(Triangles(coarse) * 3, before * 2);
            EXPECT_LE(Triangles(coarse) * 2, Triangles(*mesh));
            before = Triangles(coarse);
            const Vec3 size = mesh->Max() - mesh->Min();
            for (int axis = 0; axis < 3; ++axis) {
                // Each side of the bounds may shift by a fifth of the mesh's size on that axis:
                // 0.28 for the tree crown, which is 1.4 across.
                EXPECT_LE(std::abs(coarse.Min()[axis] - mesh->Min()[axis]), 0.2f * size[axis]) << axis;
                EXPECT_LE(std::abs(coarse.Max()[axis] - mesh->Max()[axis]), 0.2f * size[axis]) << axis;
            }
            for (const MeshPart& part : coarse.Parts()) {
                // Each part here is convex.
                Vec3 centre(0);
                // The mean of a convex part's vertices lies inside it, so the way from it to a
                // triangle's middle is outwards. It is taken part by part, since a mean over two
                // separate balls could lie outside one of them.
                for (const MeshVertex& vertex : part.vertices) centre += vertex.position;
                centre /= static_cast<float>(part.vertices.size());
                for (size_t first = 0; first + 2 < part.indices.size(); first += 3) {
                    const Vec3 a = part.vertices[part.indices[first]].position;
                    const Vec3 b = part.vertices[part.indices[first + 1]].position;
                    const Vec3 c = part.vertices[part.indices[first + 2]].position;
                    // The cross product's length is twice the triangle's area, so the limit grows
                    // with the square of the mesh's diagonal and is equally strict at any size.
                    EXPECT_GT(glm::length(glm::cross(b - a, c - a)), 1e-6f * extent * extent);
                    // Still facing out, the way the mesh's triangles run.
                    EXPECT_LT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre),
                              1e-6f * extent * extent * extent);
                }
            }
        }
    }
}

TEST(MeshLevelsTest, AMeshOfFewTrianglesOrFlatFacesHasNone) {
    EXPECT_TRUE(MakeMesh({solid::Box({1, 2, 1})})->Levels().empty());
    EXPECT_TRUE(MakeMesh({solid::Cylinder(0.5f, 3, 24)})->Levels().empty());
    // A round part on a flat one.
    EXPECT_TRUE(MakeMesh({solid::Sphere(1, 24).Moved({0, 2, 0}), solid::Box(Vec3(1))})->Levels().empty());
    EXPECT_TRUE(
        MakeMesh({ExtrudedPolygon(RoundedRectOutline({4, 2}, 0.3f, 5), 0.4f, 0.12f)})->Levels().empty());
}

TEST(MeshLevelsTest, TheCoarserVersionIsPickedOnlyOnceTheMeshIsSmallOnTheScreen) {
    const MeshPtr ball = MakeMesh({solid::Sphere(0.7f, 16)});
    const std::vector<MeshLevel>& levels = ball->Levels();
    ASSERT_FALSE(levels.empty());
    // The third column puts the depth z into w, so a point lands on pixel 270 + 1000 * x / z. The
    // ball, 1.4 across, covers about 280 pixels at 5 metres and 0.7 at 2000.
    Mat4 projection(0);
    projection[0].x = 1000; // pixels across a metre at a metre away
    projection[1].y = -1000;
    projection[2] = Vec4(270, 480, 1, 1);
    const auto levelAt = [&](float metres) {
        const Mat4 toView = glm::translate(Mat4(1), Vec3(0, 0, metres));
        // Level 0 stands for the mesh itself, so the coarsest answer is levels.size() and not one
        // less.
        return PickLevel(levels, PixelsPerUnit(ball->Min(), ball->Max(), toView, projection));
    };
    EXPECT_EQ(levelAt(5), 0u);
    EXPECT_EQ(levelAt(-3), 0u);   // behind the camera
    EXPECT_EQ(levelAt(0.5f), 0u); // about the camera
    EXPECT_EQ(levelAt(2000), levels.size());
    // Coarser the farther, and never back.
    size_t last = 0;
    for (float metres = 1; metres < 2000; metres *= 1.1f) {
        const size_t level = levelAt(metres);
        EXPECT_GE(level, last);
        last = level;
    }
}

} // namespace
} // namespace engine
