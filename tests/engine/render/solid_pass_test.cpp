// What the GPU keeps of a 3D camera's world: meshes uploaded once, and the scenery that stands still.

#include <gtest/gtest.h>

#include "engine/frames.h"
#include "engine/model/solids.h"
#include "engine/render/backend/painter.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr platform::ScreenSize kScreen{200, 200};

class SolidPassTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window);
        platform::SetScreenSize(kScreen);
        painter.emplace();
        camera = &ActiveScene().Create("camera").Add<Camera>();
        camera->is3D = true;
        camera->background = kBlack;
        camera->object.SetRotation(FromEuler({40, 0, 0}));
        camera->object.SetPosition(-(camera->object.Rotation() * Vec3(0, 0, 14)));
    }
    void TearDown() override { ActiveScene().Close(); }

    static MeshRenderer& Put(MeshPtr mesh, Color color, Vec3 position) {
        return ActiveScene().Create("thing").SetPosition(position).Add<MeshRenderer>(std::move(mesh),
                                                                                     Material::Lit(color));
    }
    Bitmap Draw() {
        RecordFrame(list);
        return painter->DrawToBitmap(list, kScreen);
    }
    const SolidPass& Solids() { return painter->Solids(); }
    /// How many pixels differ by more than rounding.
    static int Differing(const Bitmap& a, const Bitmap& b) {
        int differing = 0;
        for (int y = 0; y < kScreen.height; ++y) {
            for (int x = 0; x < kScreen.width; ++x) {
                const Bitmap::Pixel p = a.At(x, y);
                const Bitmap::Pixel q = b.At(x, y);
                differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 6;
            }
        }
        return differing;
    }

    std::unique_ptr<platform::Window> window = platform::Window::Open({.offscreen = true});
    std::optional<Painter> painter;
    Camera* camera = nullptr;
    DrawList list;
};

TEST_F(SolidPassTest, AMeshIsUploadedOnceAndLetGoOnceNothingElseHoldsIt) {
    MeshPtr box = MakeMesh({solid::Box(Vec3(1))});
    MeshRenderer& left = Put(box, Color::Hex(0xC31937), {-1.5f, 0.5f, 0});
    MeshRenderer& right = Put(box, Color::Hex(0x2052D1), {1.5f, 0.5f, 0});
    for (int frame = 0; frame < 3; ++frame) Draw();
    EXPECT_EQ(Solids().Buffers().Size(), 1u); // shared by both renderers
    EXPECT_EQ(Solids().Buffers().Uploads(), 1);

    // Held still by this test, so kept while it is not drawn.
    right.object.DestroyNow();
    left.object.DestroyNow();
    RunFrames(1); // which frees what was destroyed
    Draw();
    EXPECT_EQ(Solids().Buffers().Size(), 1u);
    const std::weak_ptr<const Mesh> watched = box;
    box.reset();
    Draw();
    EXPECT_EQ(Solids().Buffers().Size(), 0u);
    EXPECT_TRUE(watched.expired());

    // A mesh made again where the old one was is uploaded afresh.
    Put(MakeMesh({solid::Box(Vec3(2))}), kWhite, Vec3(0));
    Draw();
    EXPECT_EQ(Solids().Buffers().Uploads(), 2);
}

TEST_F(SolidPassTest, WhatStandsStillIsDrawnFromTheSceneryAsMeshByMeshAndFollowsWhatMoves) {
    const MeshPtr box = MakeMesh({solid::Box({1, 2, 1})});
    std::vector<MeshRenderer*> boxes;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            boxes.push_back(&Put(box, Color::Hex(row % 2 ? 0x21B67D : 0xFF7305),
                                 {column * 2.5f - 3.75f, 1, row * 2.5f - 3.75f}));
        }
    }
    Put(MakeMesh({solid::Box({14, 0.2f, 14})}), Color::Hex(0xD9A566), {0, -0.1f, 0});

    const Bitmap meshByMesh = Draw(); // nothing has stood still yet
    EXPECT_EQ(Solids().Scenery().Builds(), 0);
    const Bitmap scenery = Draw();
    EXPECT_EQ(Solids().Scenery().Builds(), 1);
    EXPECT_LT(Differing(meshByMesh, scenery), kScreen.width * kScreen.height / 200); // an edge pixel here
                                                                                     // and there
    Draw();
    EXPECT_EQ(Solids().Scenery().Builds(), 1);

    // A box that moves away leaves the scenery at once, which is made again only once what moves has had
    // time to settle, and then holds the box where it now stands.
    Object& moved = boxes.front()->object;
    const Vec3 from = moved.Position();
    moved.SetPosition(from + Vec3(0, 0, -30));
    const Bitmap after = Draw();
    EXPECT_EQ(Solids().Scenery().Builds(), 1);
    int changed = 0;
    for (int y = 0; y < kScreen.height; ++y) {
        for (int x = 0; x < kScreen.width; ++x) changed += after.At(x, y).r != scenery.At(x, y).r;
    }
    EXPECT_GT(changed, 100);
    for (int frame = 0; frame < StaticScenery::kSettleFrames; ++frame) Draw();
    EXPECT_EQ(Solids().Scenery().Builds(), 2);
    EXPECT_LT(Differing(after, Draw()), kScreen.width * kScreen.height / 200);
    moved.SetPosition(from + Vec3(0, 0, -31));
    Draw();
    EXPECT_EQ(Solids().Scenery().Builds(), 2); // while it moves, it is drawn on its own
}

TEST_F(SolidPassTest, TheSceneryShowsWhatIsInViewWhereverTheCameraLooks) {
    // Sent in parts of a mesh at most, each left out only while it is all off the screen: a ground whose
    // rim runs out of view, a close ball cut by the edge, and rows of houses.
    const Quat flat = FromEuler({90, 0, 0}); // a slab's top faces up
    for (const Vec3 pan : {Vec3(0), Vec3(9, 0, 0), Vec3(-7, 0, 12), Vec3(2, 0, -4)}) {
        for (const float yaw : {0.0f, 35.0f}) {
            SCOPED_TRACE(testing::Message() << pan.x << ", " << pan.z << " turned " << yaw);
            camera->object.SetRotation(FromEuler({40, yaw, 0}));
            camera->object.SetPosition(pan - camera->object.Rotation() * Vec3(0, 0, 14));
            // Made anew, so that nothing has stood still yet.
            const MeshPtr ground = MakeMesh({ExtrudedPolygon(RoundedRectOutline({40, 40}, 4), 0.4f, 0.1f)});
            const MeshPtr house =
                MakeMesh({ExtrudedPolygon(RoundedRectOutline({1.6f, 1.6f}, 0.3f), 1.5f, 0.1f)});
            const MeshPtr ball = MakeMesh({solid::Sphere(1.2f, 24)});
            std::vector<Object*> made{&Put(ground, Color::Hex(0x7CCB5E), {0, -0.4f, 0}).object};
            for (int row = -5; row <= 5; ++row) {
                for (int column = -5; column <= 5; ++column) {
                    const Color color = Color::Hex(row % 2 ? 0xF2F15C : 0x2052D1);
                    made.push_back(&Put(house, color, {column * 3.0f, 1.5f, row * 3.0f}).object);
                }
            }
            for (Object* thing : made) thing->SetRotation(flat);
            made.push_back(&Put(ball, Color::Hex(0xC31937), {2, 1, -6}).object);

            const Bitmap meshByMesh = Draw();
            const int builds = Solids().Scenery().Builds();
            const Bitmap scenery = Draw();
            EXPECT_EQ(Solids().Scenery().Builds(), builds + 1);
            EXPECT_LT(Differing(meshByMesh, scenery), kScreen.width * kScreen.height / 200);
            for (Object* thing : made) thing->DestroyNow();
        }
    }
}

TEST_F(SolidPassTest, FarRoundMeshesAreSentCoarserAndNearOnesWhole) {
    // A row of balls ahead, drawn on their own in the first frame and from the scenery in the next.
    const auto sent = [&](float metres) {
        const MeshPtr ball = MakeMesh({solid::Sphere(0.7f, 16)});
        std::vector<Object*> made;
        for (int i = 0; i < 8; ++i) {
            const Vec3 at(i % 4 * 1.5f - 2.25f, i / 4 * 1.5f - 0.75f, 0);
            made.push_back(&Put(ball, Color::Hex(0x21B67D), at).object);
        }
        camera->object.SetRotation(Quat(1, 0, 0, 0));
        camera->object.SetPosition({0, 0, -metres});
        std::array<int, 2> triangles{};
        for (int& count : triangles) {
            Draw();
            count = painter->Triangles();
        }
        for (Object* thing : made) thing->DestroyNow();
        return triangles;
    };
    const std::array<int, 2> near = sent(5);
    const std::array<int, 2> far = sent(40);
    for (const int frame : {0, 1}) {
        SCOPED_TRACE(frame);
        EXPECT_GT(near[frame], 0);
        EXPECT_LT(far[frame] * 3, near[frame] * 2); // about half
    }
    // Whole, on their own (and the background).
    EXPECT_GE(near[0], 8 * static_cast<int>(solid::Sphere(0.7f, 16).indices.size() / 3));
}

} // namespace
} // namespace engine
