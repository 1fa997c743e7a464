#include "engine/render/procedural_mesh.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/backend/painter.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A flat fan in the xz plane about +z, `fov` degrees wide, each ray `reach(k)` long: the apex, then the
/// rays from left to right, and a triangle from the apex across each pair of neighbouring rays.
struct Fan {
    explicit Fan(int rays) : vertices(rays + 1), uv(rays + 1), triangles(3 * rays) {}

    void Aim(float fov, const std::function<float(int)>& reach) {
        const int rays = static_cast<int>(vertices.size()) - 1;
        for (int k = 0; k < rays; ++k) {
            const float angle = Radians(90 + fov / 2 - fov / (rays - 1) * k);
            vertices[k + 1] = reach(k) * Vec3(std::cos(angle), 0, std::sin(angle));
            uv[k + 1] = Vec2(1);
            triangles[3 * k] = 0;
            triangles[3 * k + 1] = k;
            triangles[3 * k + 2] = k + 1;
        }
        mesh.SetVertices(vertices);
        mesh.SetUV(uv);
        mesh.SetTriangles(triangles);
    }

    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    ProceduralMesh mesh;
};

TEST(ProceduralMesh, ARebuildHasTheBoundsNormalsAndSharedEdgesOfItsArrays) {
    Fan fan(5);
    EXPECT_TRUE(fan.mesh.Current()->Parts().empty());
    fan.Aim(90, [](int k) { return k == 2 ? 1.0f : 2.0f; });
    const MeshPtr mesh = fan.mesh.Rebuild();
    ASSERT_EQ(mesh->Parts().size(), 1u);
    const MeshPart& part = mesh->Parts()[0];
    EXPECT_EQ(part.indices.size(), 15u);
    EXPECT_LT(glm::distance(mesh->Min(), Vec3(-std::sqrt(2.0f), 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(mesh->Max(), Vec3(std::sqrt(2.0f), 0, 1.8478f)), 1e-4f);
    // Clockwise seen from above, it faces down.
    for (const MeshVertex& vertex : part.vertices) EXPECT_EQ(vertex.normal, Vec3(0, -1, 0));
    EXPECT_EQ(part.vertices[0].uv, Vec2(0));
    EXPECT_EQ(part.vertices[3].uv, Vec2(1));
    // Spokes between two triangles are shared; the rim and the two outer spokes are the outline.
    const std::vector<int>& across = mesh->Neighbours(0);
    EXPECT_EQ(across[3 * 2 + 2], 3) << "the spoke to point 3";
    EXPECT_EQ(across[3 * 2 + 1], -1) << "the rim";
    // The rim, the two outer spokes, and the one of the first, degenerate triangle that joins the apex to
    // itself.
    EXPECT_EQ(std::ranges::count(across, -1), 4 + 2 + 1);

    // A holder keeps what it was given; a triangle beyond the vertices is left out.
    fan.triangles.insert(fan.triangles.end(), {0, 5, 6});
    fan.Aim(60, [](int) { return 3.0f; });
    const MeshPtr next = fan.mesh.Rebuild();
    EXPECT_NE(next, mesh);
    EXPECT_EQ(next->Parts()[0].indices.size(), 15u);
    EXPECT_NEAR(next->Max().z, 3, 1e-5f);
    EXPECT_NEAR(mesh->Max().z, 1.8478f, 1e-4f);

    fan.mesh.Clear();
    EXPECT_TRUE(fan.mesh.Rebuild()->Parts()[0].vertices.empty());
    EXPECT_EQ(fan.mesh.Current()->Min(), Vec3(0));
}

TEST(ProceduralMesh, RebuildingEveryFrameReusesAFewMeshes) {
    Fan fan(50);
    std::set<const Mesh*> seen;
    MeshPtr shown, lastFrame; // as a renderer and the frame kept to compare with the next
    for (int frame = 0; frame < 100; ++frame) {
        fan.Aim(75, [&](int k) { return 5 + std::sin(0.1f * frame + k); });
        lastFrame = std::exchange(shown, fan.mesh.Rebuild());
        EXPECT_NE(shown, lastFrame);
        seen.insert(shown.get());
    }
    EXPECT_LE(seen.size(), 3u);
}

TEST(ProceduralMesh, AMeshRendererDrawsItTranslucentAndRedrawsWhenItIsRebuilt) {
    const auto window = platform::Window::Open({.offscreen = true});
    ASSERT_TRUE(window);
    platform::SetScreenSize({200, 200});
    Display display(*window);
    Painter painter;
    auto& camera = ActiveScene().Create("camera").SetPosition({0, 0, -500}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 100;
    camera.background = kBlack;

    // Turned to face the camera, its forward up the screen; its triangles face away, as a view cone's do.
    Fan fan(21);
    Material translucent = Material::Unlit(Color{1, 0, 0, 0.5f});
    translucent.doubleSided = true;
    fan.Aim(90, [](int) { return 60.0f; });
    auto& renderer = ActiveScene()
                         .Create("cone")
                         .SetRotation(glm::angleAxis(Radians(-90), Vec3(1, 0, 0)))
                         .Add<MeshRenderer>(fan.mesh.Rebuild(), translucent);
    const auto redAt = [&](int x, int y) {
        DrawList list;
        RecordFrame(list);
        return painter.DrawToBitmap(list, {200, 200}).At(100 + x, 100 - y).r;
    };
    EXPECT_NEAR(redAt(0, 40), 128, 3);
    EXPECT_NEAR(redAt(-20, 30), 128, 3);
    EXPECT_EQ(redAt(0, -20), 0) << "behind";
    EXPECT_EQ(redAt(-40, 20), 0) << "outside the angle";
    EXPECT_TRUE(display.Update());
    EXPECT_FALSE(display.Update());

    // A wall 30 away stops the middle rays.
    fan.Aim(90, [](int k) { return k >= 8 && k <= 12 ? 30.0f : 60.0f; });
    renderer.mesh = fan.mesh.Rebuild();
    EXPECT_TRUE(display.Update());
    EXPECT_EQ(redAt(0, 40), 0);
    EXPECT_NEAR(redAt(0, 20), 128, 3);

    // Rebuilt from the same rays, as a cone is in every frame of a paused round, it is not drawn again.
    const MeshPtr stopped = renderer.mesh;
    fan.Aim(90, [](int k) { return k >= 8 && k <= 12 ? 30.0f : 60.0f; });
    renderer.mesh = fan.mesh.Rebuild();
    EXPECT_EQ(renderer.mesh, stopped);
    EXPECT_FALSE(display.Update());
    fan.mesh.SetFringed(false);
    renderer.mesh = fan.mesh.Rebuild();
    EXPECT_NE(renderer.mesh, stopped);
    EXPECT_TRUE(display.Update());
    ActiveScene().Close();
}

} // namespace
} // namespace engine
