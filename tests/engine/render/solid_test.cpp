// A 3D camera's path: depth, cuts, the world's light, contact shadows and whole-screen looks.

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/frames.h"
#include "engine/model/solids.h"
#include "engine/render/backend/lighting.h"
#include "engine/render/backend/painter.h"
#include "engine/render/backend/texture.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_feature.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr platform::ScreenSize kScreen{200, 200};

MeshPtr Quad(Vec2 size) {
    return MakeMesh({FlatPolygon(RoundedRectOutline(size, 0))});
}

class SolidDrawing : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window);
        platform::SetScreenSize(kScreen);
        painter.emplace();
    }
    void TearDown() override { ActiveScene().Close(); }

    /// Looks along +z from the origin, turned by `degrees`.
    Camera& MakeCamera(Vec3 position = Vec3(0), Vec3 degrees = Vec3(0)) {
        auto& made = ActiveScene().Create("camera").SetPosition(position).Add<Camera>();
        made.object.SetRotation(FromEuler(degrees));
        made.is3D = true;
        made.background = kBlack;
        camera = &made;
        return made;
    }
    /// At `distance` from the world's origin, looking at it.
    void LookAtOrigin(Vec3 degrees, float distance, Vec3 pan = Vec3(0)) {
        camera->object.SetRotation(FromEuler(degrees));
        camera->object.SetPosition(pan - camera->object.Rotation() * Vec3(0, 0, distance));
    }

    static MeshRenderer& Put(MeshPtr mesh, const Material& material, Vec3 position, Vec3 degrees = Vec3(0)) {
        Object& object = ActiveScene().Create("thing").SetPosition(position);
        object.SetRotation(FromEuler(degrees));
        return object.Add<MeshRenderer>(std::move(mesh), material);
    }

    void Draw() {
        RecordFrame(list);
        picture = painter->DrawToBitmap(list, kScreen);
    }
    Bitmap::Pixel At(int x, int y) const { return picture.At(x, y); }
    Bitmap::Pixel AtWorld(Vec3 world) const {
        const Vec3 screen = camera->WorldToScreen(world);
        return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    std::unique_ptr<platform::Window> window = platform::Window::Open({.offscreen = true});
    std::optional<Painter> painter;
    Camera* camera = nullptr;
    DrawList list;
    Bitmap picture;
};

void ExpectColor(Bitmap::Pixel pixel, glm::ivec3 expected, int tolerance = 2) {
    EXPECT_NEAR(pixel.r, expected.r, tolerance);
    EXPECT_NEAR(pixel.g, expected.g, tolerance);
    EXPECT_NEAR(pixel.b, expected.b, tolerance);
}

TEST_F(SolidDrawing, DepthDecidesWhatIsInFrontWhateverTheOrderOfRecording) {
    MakeCamera().orthographicSize = 5;
    // Two panes that pass through each other, which no order of drawing whole panes could show.
    for (const glm::ivec3 orders :
         {glm::ivec3(0, 0, 0), glm::ivec3(1, 0, 0), glm::ivec3(0, 1, 0), glm::ivec3(0, 0, 1)}) {
        camera->orthographic = orders.z == 1;
        for (const bool redFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << orders.x << orders.y << orders.z << redFirst);
            const auto red = [] {
                return &Put(Quad({8, 8}), Material::Unlit({1, 0, 0}), {0, 0, 10}, {0, 30, 0});
            };
            const auto blue = [] {
                return &Put(Quad({8, 8}), Material::Unlit({0, 0, 1}), {0, 0, 10}, {0, -30, 0});
            };
            MeshRenderer* first = redFirst ? red() : blue();
            MeshRenderer* second = redFirst ? blue() : red();
            first->sortingOrder = orders.x;
            second->sortingOrder = orders.y;
            Draw();
            ExpectColor(At(60, 100), {0, 0, 255}); // the blue pane is nearer on the left
            ExpectColor(At(140, 100), {255, 0, 0});
            first->object.DestroyNow();
            second->object.DestroyNow();
        }
    }

    // The translucent go after the opaque, far to near, and not where the opaque hide them.
    camera->orthographic = false;
    for (const bool nearFirst : {true, false}) {
        std::vector<Object*> made;
        const auto put = [&](Color color, float z) {
            made.push_back(&Put(Quad({4, 4}), Material::Unlit(color), {0, 0, z}).object);
        };
        if (nearFirst) put({1, 0, 0, 0.5f}, 6);
        put({0, 1, 0, 0.5f}, 8);
        put({1, 1, 0, 0.5f}, 12);
        put({0, 0, 1}, 10);
        if (!nearFirst) put({1, 0, 0, 0.5f}, 6);
        Draw();
        ExpectColor(At(100, 100), {128, 64, 64});
        for (Object* object : made) object->DestroyNow();
    }
}

TEST_F(SolidDrawing, WhatCrossesTheNearPlaneOrACutKeepsThePartInFront) {
    MakeCamera({0, 1, 0});
    // A floor that runs from behind the camera to far ahead: both its triangles cross the near plane. Opaque,
    // the GPU keeps it and clips it; see-through, the tessellator cuts it.
    for (const float alpha : {1.0f, 0.5f}) {
        SCOPED_TRACE(alpha);
        MeshRenderer& ground = Put(Quad({40, 40}), Material::Unlit({0, 1, 0, alpha}), {0, 0, 0}, {90, 0, 0});
        Draw();
        // Its far edge, 20 ahead and 1 below, is 9 pixels below the middle.
        int floor = 0;
        for (int y = 110; y < kScreen.height; ++y) {
            for (int x = 0; x < kScreen.width; ++x) floor += std::abs(At(x, y).g - 255 * alpha) <= 1;
        }
        EXPECT_EQ(floor, (kScreen.height - 110) * kScreen.width);
        ExpectColor(At(100, 60), {0, 0, 0});
        ground.object.DestroyNow();
    }

    // A box that has risen halfway.
    ActiveScene().Close();
    MakeCamera();
    Material rising = Material::Unlit({1, 0, 0});
    rising.SetFloat(Material::kProgress, 0.5f);
    MeshRenderer& box = Put(MakeMesh({solid::Box(Vec3(2))}), rising, {0, 0, 10});
    Draw();
    ExpectColor(AtWorld({0, -0.5f, 9}), {255, 0, 0});
    ExpectColor(AtWorld({0, 0.5f, 9}), {0, 0, 0});
    // Its height can be given, as when a building's mesh is only part of what rises.
    box.material.SetFloat(Material::kHeight, 4);
    Draw();
    ExpectColor(AtWorld({0, 0.5f, 9}), {255, 0, 0});
    box.material.SetFloat(Material::kProgress, 0);
    Draw();
    ExpectColor(AtWorld({0, -0.5f, 9}), {0, 0, 0});
}

TEST_F(SolidDrawing, TheLightStaysInTheWorldAsTheCameraPansAndTurns) {
    MakeCamera();
    Put(MakeMesh({solid::Box(Vec3(2))}), Material::Lit(Color::Hex(0xC8A070), 0), Vec3(0));
    struct Seen {
        Bitmap::Pixel left, top;
    };
    const auto look = [&](float yaw, Vec3 pan) {
        LookAtOrigin({30, yaw, 0}, 8, pan);
        Draw();
        return Seen{AtWorld({-1, 0, 0}), AtWorld({0, 1, 0})};
    };
    const Seen front = look(45, Vec3(0));
    // From the other side of the box the face towards -x is on the other side of the screen, and as lit.
    for (const auto& [yaw, pan] : {std::pair(135.0f, Vec3(0)), std::pair(45.0f, Vec3(1, 0, 0.5f))}) {
        SCOPED_TRACE(yaw);
        const Seen other = look(yaw, pan);
        ExpectColor(other.left, {front.left.r, front.left.g, front.left.b}, 1);
        ExpectColor(other.top, {front.top.r, front.top.g, front.top.b}, 1);
    }
    // The sun stands towards -z: the face that way is lit more than the one away from it.
    LookAtOrigin({30, 45, 0}, 8);
    Draw();
    const Bitmap::Pixel sunny = AtWorld({0, 0, -1});
    LookAtOrigin({30, 135, 0}, 8);
    Draw();
    EXPECT_GT(sunny.r, AtWorld({0, 0, 1}).r + 40);
}

TEST_F(SolidDrawing, AFaceTowardsTheSunShowsNearlyItsOwnColour) {
    MakeCamera();
    const Vec3 towardsSun = camera->light.towardsSun;
    for (const uint32_t hex :
         {0xC31937, 0xFF7305, 0xF2F15C, 0x21B67D, 0x92E9ED, 0x2052D1, 0x491E83, 0xD87FDA}) {
        SCOPED_TRACE(Color::Hex(hex).ToHex());
        MeshPart pane = FlatPolygon(RoundedRectOutline({4, 4}, 0));
        for (MeshVertex& vertex : pane.vertices) vertex.normal = towardsSun;
        MeshRenderer& shown = Put(MakeMesh({pane}), Material::Lit(Color::Hex(hex), 0), {0, 0, 10});
        Draw();
        const Color own = Color::Hex(hex);
        ExpectColor(At(100, 100), glm::ivec3(own.r * 255, own.g * 255, own.b * 255), 12);
        shown.object.DestroyNow();
    }
}

TEST_F(SolidDrawing, TheShaderLightsEachVertexAsTheEnginesOwnShadingDoes) {
    // The light is written twice: in the vertex shader, and in C++ for the meshes that are tessellated
    // instead (translucent, cut or clipped ones). Panes whose vertices share one normal show the shader's
    // colour for it, which must be the C++ one.
    MakeCamera(); // in perspective, which the GPU's pass draws
    camera->light.towardsSun = glm::normalize(Vec3(-0.4f, 0.7f, -0.6f));
    camera->light.glint = 0.5f;
    struct Case {
        Vec3 normal;
        uint32_t hex;
        float gloss;
    };
    const Case cases[] = {
        {{0, 0, -1}, 0xC31937, 0},
        {{0, 0, -1}, 0xF2F15C, 1},
        {{-0.4f, 0.7f, -0.6f}, 0x2052D1, 0},
        {{-0.4f, 0.7f, -0.6f}, 0xFFFFFF, 0},
        {{-0.2f, 0.4f, -0.9f}, 0x21B67D, 1},
        {{-0.2f, 0.4f, -0.9f}, 0x92E9ED, 0.5f},
        {{0, 1, 0}, 0xFF7305, 0.5f},
        {{0, -1, 0}, 0xFF7305, 0.5f},
        {{1, 0, 0}, 0x491E83, 0},
        {{-1, 0, 0}, 0xD87FDA, 1},
        {{0.6f, -0.6f, -0.5f}, 0xD9A566, 0.5f},
        {{0.3f, 0.3f, 0.9f}, 0x808080, 1},
        {{-0.55f, 0.35f, -0.76f}, 0xC31937, 1},
        {{-0.1f, 0.55f, -0.83f}, 0x2052D1, 1},
        {{0.1f, -0.9f, -0.4f}, 0xFFFFFF, 1},
    };
    std::vector<Vec3> centres;
    for (size_t i = 0; i < std::size(cases); ++i) {
        MeshPart pane = FlatPolygon(RoundedRectOutline({1.6f, 1.6f}, 0));
        for (MeshVertex& vertex : pane.vertices) vertex.normal = glm::normalize(cases[i].normal);
        const Vec3 centre(-4.0f + 2 * static_cast<float>(i % 5), 4.0f - 2 * static_cast<float>(i / 5), 10);
        Put(MakeMesh({pane}), Material::Lit(Color::Hex(cases[i].hex), cases[i].gloss), centre);
        centres.push_back(centre);
    }
    Draw();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "normal " << c.normal.x << " " << c.normal.y << " " << c.normal.z
                                        << ", " << Color::Hex(c.hex).ToHex() << ", gloss " << c.gloss);
        const Color lit = ShadeInWorld(Color::Hex(c.hex), glm::normalize(c.normal), camera->light, c.gloss);
        ExpectColor(AtWorld(centres[i]), {ToByte(lit.r), ToByte(lit.g), ToByte(lit.b)}, 2);
    }
}

TEST_F(SolidDrawing, ABlobShadowDarkensTheGroundUnderItsObjectAndFadesOut) {
    MakeCamera({0, 10, 0}, {90, 0, 0});
    Put(Quad({30, 30}), Material::Unlit(Color(0.8f, 0.8f, 0.8f)), Vec3(0), {90, 0, 0});
    Object& crate = ActiveScene().Create("crate").SetPosition({1, 3, 0});
    crate.SetRotation(FromEuler({0, 90, 0}));
    crate.Add<BlobShadow>(Vec2(4, 2), 0.5f);
    Draw();
    const int ground = AtWorld({5, 0, 0}).r;
    EXPECT_NEAR(ground, 204, 1);
    // On the ground below the object, turned with it: long along z.
    EXPECT_NEAR(AtWorld({1, 0, 0}).r, 204 * 0.5f, 4);
    EXPECT_LT(AtWorld({1, 0, 1.5f}).r, ground - 10);
    EXPECT_EQ(AtWorld({2.5f, 0, 0}).r, ground);
    EXPECT_LT(AtWorld({1, 0, 0}).r, AtWorld({1, 0, 1.5f}).r);
}

TEST_F(SolidDrawing, ALookTintsTheWholeWorldWhileItsFeatureIsOn) {
    MakeCamera().background = kWhite;
    Draw();
    const Bitmap plain = picture;
    auto& feature = ActiveScene().Create("eye").Add<RenderFeature>(
        ScreenLook{.tint = Color(0, 0.5f, 0.25f, 0.5f), .vignette = kBlack.WithAlpha(0.8f)});
    Draw();
    ExpectColor(At(100, 100), {128, 191, 159});
    EXPECT_LT(At(1, 1).g, 191 * 0.3f);
    EXPECT_LT(At(1, 100).g, At(30, 100).g);
    feature.SetEnabled(false);
    Draw();
    EXPECT_EQ(picture.pixels.size(), plain.pixels.size());
    ExpectColor(At(1, 1), {255, 255, 255}, 0);
}

TEST_F(SolidDrawing, APictureSlidesAcrossItsMeshAtItsSpeedAndRepeats) {
    MakeCamera().orthographic = true;
    camera->orthographicSize = 5; // 20 pixels to the unit, so the mesh is 80 across
    Material coin = Material::Unlit(kWhite);
    coin.SetPicture(Material::kBaseMap, "icons/gold");
    coin.SetFloat(Material::kSpeed, 0.125f);
    Put(Quad({4, 4}), coin, {0, 0, 10});
    const double start = Time::Elapsed();
    RunSeconds(2);
    Draw();
    const Bitmap quarter = picture;
    RunSeconds(4);
    ASSERT_NEAR(Time::Elapsed() - start, 6, 1e-3);
    Draw();
    // Half a picture on: what was at u = 0.625 is now at 0.125, and what was at 0.125 has come round to
    // 0.625.
    int differences = 0;
    for (const int y : {75, 90, 100, 115}) {
        for (const glm::ivec2 pair : {glm::ivec2(70, 110), glm::ivec2(110, 70)}) {
            const Bitmap::Pixel before = quarter.At(pair.x, y);
            ExpectColor(At(pair.y, y), {before.r, before.g, before.b}, 3);
            differences += std::abs(before.r - quarter.At(pair.y, y).r) > 20;
        }
    }
    EXPECT_GT(differences, 0);
}

// Also after a screenshot between the frames, which draws the smoothed world for itself.
TEST_F(SolidDrawing, ASmallChangeOverADepthDrawnWorldIsRedrawnAloneAsTheWholeWould) {
    MakeCamera();
    Put(Quad({8, 8}), Material::Unlit({1, 0, 0}), {0, 0, 10}, {0, 30, 0});
    Put(Quad({8, 8}), Material::Unlit({0, 0, 1}), {0, 0, 10}, {0, -30, 0});
    // Above the middle only, so that the world upside down is another.
    Put(Quad({1, 1}), Material::Unlit({0, 1, 0}), {0.3f, 0.5f, 9}, {0, 0, 20});
    const auto record = [&](Color badge) {
        RecordFrame(list);
        list.SetTransform(Affine2{.y = {0, -1}, .origin = {100, 100}});
        list.AddRoundedRect({{-30, -10}, {30, 10}}, {.tint = badge, .radius = 4});
    };
    const platform::Viewport viewport{.size = kScreen, .window = kScreen};
    const Texture shown(kScreen.width, kScreen.height);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    for (const bool isShotBetween : {false, true}) {
        SCOPED_TRACE(isShotBetween);
        painter.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shown.Id(), 0);
        record(kWhite);
        painter->Redraw(list, viewport, nullptr);
        painter->Redraw(list, viewport, &list); // keeps a copy, as a small change would
        if (isShotBetween) {
            (void)painter->DrawToBitmap(list, kScreen);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        }
        const DrawList last = list;
        record(Color(0, 1, 0, 0.5f));
        ASSERT_TRUE(ChangedArea(last, list).has_value());
        painter->Redraw(list, viewport, &last);
        Bitmap redrawn(kScreen.width, kScreen.height);
        glReadPixels(0, 0, kScreen.width, kScreen.height, GL_RGBA, GL_UNSIGNED_BYTE, redrawn.pixels.data());
        picture = painter->DrawToBitmap(list, kScreen);
        int unlike = 0;
        for (int y = 0; y < kScreen.height; ++y) {
            for (int x = 0; x < kScreen.width; ++x) {
                const Bitmap::Pixel a =
                    redrawn.At(x, kScreen.height - 1 - y); // GL's rows start at the bottom
                const Bitmap::Pixel b = At(x, y);
                unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1;
            }
        }
        EXPECT_EQ(unlike, 0);
        ExpectColor(At(80, 100), {0, 128, 128}); // the blue pane is nearer on the left, under the badge
    }
    glDeleteFramebuffers(1, &framebuffer);
}

TEST_F(SolidDrawing, AStillSceneIsNotDrawnAgain) {
    Display display(*window);
    MakeCamera({0, 6, -8}, {35, 0, 0});
    Put(MakeMesh({solid::Box({1, 2, 1})}), Material::Lit(Color::Hex(0x21B67D)), {0, 1, 0})
        .object.Add<BlobShadow>(Vec2(1.6f));
    Put(MakeMesh({solid::Box({20, 0.2f, 20})}), Material::Lit(Color::Hex(0xD9A566)), {0, -0.1f, 0});
    EXPECT_TRUE(display.Update());
    RunFrames(3);
    EXPECT_FALSE(display.Update());
    camera->object.SetPosition({0.5f, 6, -8});
    EXPECT_TRUE(display.Update());
    EXPECT_FALSE(display.Update());
}

/// A gable roof over a box of this size, from y = 0 up to its ridge along x, each face flat.
MeshPtr Roof(Vec3 size, Color color) {
    const Vec3 half = size / 2.0f;
    const Vec3 eaves[] = {
        {-half.x, 0, -half.z}, {half.x, 0, -half.z}, {half.x, 0, half.z}, {-half.x, 0, half.z}};
    const Vec3 ridge[] = {{-half.x, size.y, 0}, {half.x, size.y, 0}};
    MeshPart part;
    const auto face = [&](std::initializer_list<Vec3> corners) {
        std::vector<Vec3> points(corners);
        Vec3 middle(0);
        for (const Vec3 point : points) middle += point / static_cast<float>(points.size());
        Vec3 normal = glm::normalize(glm::cross(points[1] - points[0], points[2] - points[0]));
        if (glm::dot(normal, middle - Vec3(0, size.y / 3, 0)) < 0) normal = -normal;
        // Counter-clockwise from outside, as Box has it.
        if (glm::dot(glm::cross(points[1] - points[0], points[2] - points[0]), normal) > 0)
            std::ranges::reverse(points);
        const int first = static_cast<int>(part.vertices.size());
        for (const Vec3 point : points) part.vertices.push_back({point, normal, color});
        for (int i = 2; i < std::ssize(points); ++i)
            part.indices.insert(part.indices.end(), {first, first + i - 1, first + i});
    };
    face({eaves[0], ridge[0], ridge[1], eaves[1]});
    face({eaves[2], ridge[1], ridge[0], eaves[3]});
    face({eaves[1], ridge[1], eaves[2]});
    face({eaves[3], ridge[0], eaves[0]});
    return MakeMesh({part});
}

/// A rounded slab with a bevelled top, standing down from its object's origin.
MeshPtr Slab(Vec2 size, float height, float radius, Color color) {
    return MakeMesh({ExtrudedPolygon(RoundedRectOutline(size, radius), height, 0.12f).Tinted(color)});
}

TEST_F(SolidDrawing, ASmallTownLooksLikeABrightToyDiorama) {
    constexpr platform::ScreenSize kPicture{480, 480};
    platform::SetScreenSize(kPicture);
    MakeCamera().fieldOfView = 40;
    camera->background = Tint(Color::Hex(0x8FD3F5), Color::Hex(0xDDF3FF));
    LookAtOrigin({40, 20, 0}, 17);
    const Vec3 flat{90, 0, 0}; // a slab's top faces up
    Put(Slab({12, 10}, 0.5f, 1.2f, Color::Hex(0xB07A45)), Material::Lit(kWhite, 0.3f), {0, -0.15f, 0}, flat);
    Put(Slab({11.6f, 9.6f}, 0.3f, 1.0f, Color::Hex(0x7CCB5E)), Material::Lit(kWhite, 0.2f), {0, 0, 0}, flat);
    Put(Slab({1.6f, 9}, 0.1f, 0.5f, Color::Hex(0xFFEFD0)), Material::Lit(kWhite, 0.2f), {0.5f, 0.05f, 0},
        flat);
    struct House {
        Vec3 at;
        Vec3 size;
        uint32_t wall, roof;
    };
    for (const House& house : {House{{-3, 0, 2}, {2.4f, 1.6f, 2}, 0xFFEFD0, 0xC31937},
                               House{{-3.2f, 0, -2}, {2, 2.4f, 2}, 0x92E9ED, 0x2052D1},
                               House{{3.2f, 0, 2.4f}, {2.2f, 1.4f, 2.2f}, 0xF2F15C, 0xFF7305},
                               House{{3.4f, 0, -1.6f}, {1.8f, 3, 1.8f}, 0xD87FDA, 0x491E83}}) {
        const Vec3 top = house.at + Vec3(0, house.size.y, 0);
        Put(Slab({house.size.x, house.size.z}, house.size.y, 0.25f, Color::Hex(house.wall)),
            Material::Lit(kWhite, 0.4f), top, flat);
        Put(Roof(house.size * Vec3(1.15f, 0.6f, 1.2f), Color::Hex(house.roof)), Material::Lit(kWhite, 0.5f),
            top);
        ActiveScene().Create("shadow").SetPosition(house.at).Add<BlobShadow>(
            Vec2(house.size.x, house.size.z) * 1.6f, 0.45f);
    }
    for (const Vec3 at :
         {Vec3(-0.8f, 0, 3.5f), Vec3(1.8f, 0, -3.4f), Vec3(-1, 0, -3.6f), Vec3(1.9f, 0, 0.4f)}) {
        Put(MakeMesh({Lathe(std::vector<Vec2>{{0.12f, 0}, {0.12f, 0.8f}}, 8).Tinted(Color::Hex(0x8A5A33))}),
            Material::Lit(kWhite, 0), at + Vec3(0, 0.8f, 0), flat);
        Put(MakeMesh({solid::Sphere(0.6f, 16).Tinted(Color::Hex(0x21B67D))}), Material::Lit(kWhite, 0.4f),
            at + Vec3(0, 1.2f, 0));
        ActiveScene().Create("shadow").SetPosition(at).Add<BlobShadow>(Vec2(1.8f), 0.45f);
    }
    RecordFrame(list);
    picture = painter->DrawToBitmap(list, kPicture);
    const std::string path = testing::TempDir() + "solid_diorama.png";
    ASSERT_TRUE(picture.SavePng(path));
    std::cout << "The picture is in " << path << "\n";
    const auto pixelAt = [&](Vec3 world) {
        const Vec3 screen = camera->WorldToScreen(world);
        return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    // Grass in the open and in a tree's shadow.
    EXPECT_GT(pixelAt({-1, 0, 0.6f}).g, pixelAt({-1, 0, -4.3f}).g + 15);
    EXPECT_GT(pixelAt({-1, 0, 0.6f}).g, 180);
}

/// How many pixels are neither of the two colours, give or take rounding.
int Between(const Bitmap& picture, Bounds2 area, glm::ivec3 one, glm::ivec3 other) {
    int count = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
            const Bitmap::Pixel p = picture.At(x, y);
            const auto near = [&](glm::ivec3 c) {
                return std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) <= 6;
            };
            count += !near(one) && !near(other);
        }
    }
    return count;
}

TEST_F(SolidDrawing, TheWorldsEdgesAreSmoothedAndNothingElse) {
    // A white pane turned a little on black, so that its edges step across the pixels, under a badge of
    // the interface; and the same badge alone, with no world.
    const auto record = [&](bool world) {
        if (world) RecordFrame(list);
        if (!world) list.Clear();
        list.SetTransform(Affine2{.y = {0, -1}, .origin = {100, 170}});
        list.AddRoundedRect({{-30, -10}, {30, 10}}, {.tint = Color::Hex(0xF08020), .radius = 4});
    };
    MakeCamera().orthographicSize = 5;
    camera->orthographic = true;
    Put(Quad({6, 4}), Material::Unlit(kWhite), {0, 0.5f, 10}, {0, 0, 10});
    const Bounds2 world{{10, 10}, {190, 150}};
    const Bounds2 badge{{60, 150}, {140, 190}};
    for (const bool hasWorld : {true, false}) {
        SCOPED_TRACE(hasWorld ? "a world" : "no world");
        Bitmap shown[2];
        int calls[2];
        for (const bool smooth : {false, true}) {
            painter->SetSmoothEdges(smooth);
            record(hasWorld);
            shown[smooth] = painter->DrawToBitmap(list, kScreen);
            calls[smooth] = painter->DrawCalls();
        }
        // The interface is drawn as it was, pixel for pixel, and only the world costs a pass more.
        for (int y = static_cast<int>(badge.min.y); y < static_cast<int>(badge.max.y); ++y) {
            for (int x = static_cast<int>(badge.min.x); x < static_cast<int>(badge.max.x); ++x) {
                const Bitmap::Pixel a = shown[0].At(x, y), b = shown[1].At(x, y);
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << "," << y;
            }
        }
        EXPECT_EQ(calls[1], calls[0] + hasWorld);
        if (!hasWorld) continue;

        // Unsmoothed, the pane's edges are hard; smoothed, the pixels along them are blends, a pixel
        // just inside an edge among them, while the inside and the outside keep their colours.
        constexpr glm::ivec3 kInside{255, 255, 255}, kOutside{0, 0, 0};
        EXPECT_LT(Between(shown[0], world, kInside, kOutside), 5);
        EXPECT_GT(Between(shown[1], world, kInside, kOutside), 200);
        int x = 100;
        while (shown[0].At(x + 1, 80).r == 255) ++x; // the last white pixel before the pane's right side
        EXPECT_GT(shown[1].At(x, 80).r, 60);
        EXPECT_LT(shown[1].At(x, 80).r, 230);
        picture = std::move(shown[1]);
        ExpectColor(At(100, 80), kInside, 0);
        ExpectColor(At(20, 20), kOutside, 0);
    }
}

} // namespace
} // namespace engine
