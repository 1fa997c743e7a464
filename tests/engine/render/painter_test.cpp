/*
 * Draws lists and small scenes into an offscreen window and judges the result by its pixels,
 * mostly by how much red they hold. A test records into the fixture's list, in coordinates centred
 * on the screen, then renders it into a bitmap that the measuring helpers read. The list keeps
 * what it holds until it is started again, so several additions can share one picture. Scene tests
 * record the active scene into the same list, through a camera that maps one unit to one pixel.
 * The last test asks the display instead whether a frame needed drawing at all.
 */
#include "engine/render/backend/painter.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/model/solids.h"
#include "engine/render/backend/texture.h"
#include "engine/render/backend/texture_cache.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

constexpr platform::ScreenSize kScreen{200, 200};
constexpr Bounds2 kWholeScreen{{-100, -100}, {100, 100}};

/// Draws with a real GL context, on black, with the origin in the middle of the screen and y up.
class Drawing : public testing::Test {
protected:
    // The painter is made only here, after the window is known to be open, because it needs that
    // window's GL context.
    void SetUp() override {
        ASSERT_TRUE(window);
        platform::SetScreenSize(kScreen);
        painter.emplace();
        Begin();
    }
    // The active scene is shared by all tests, so objects left in it would show up in the next
    // one. It closes while the painter and the window still exist.
    void TearDown() override { ActiveScene().Close(); }

    void Begin() {
        list.Clear();
        // Sends (x, y) to pixel (100 + x, 100 - y), the same mapping that At uses to read back.
        list.SetTransform(Affine2{.y = {0, -1}, .origin = {100, 100}});
        list.AddRoundedRect(kWholeScreen, {kBlack});
    }

    void Draw() { picture = painter->DrawToBitmap(list, kScreen); }
    Bitmap::Pixel At(int x, int y) const { return picture.At(100 + x, 100 - y); }

    /// How many pixels' worth of red there is.
    float RedArea() const {
        // A partly covered pixel counts by its share, so 128 adds about half a pixel and smooth
        // edges still sum to the true area. This holds for red or white shapes on black.
        float area = 0;
        for (const Bitmap::Pixel pixel : picture.pixels) area += pixel.r / 255.0f;
        return area;
    }

    static Camera& MakeCamera() {
        auto& camera = ActiveScene().Create("camera").SetPosition({0, 0, -500}).Add<Camera>();
        camera.orthographic = true;
        // Half the height of the view in units: 200 units over 200 pixels, so scene positions can
        // be passed to At unchanged.
        camera.orthographicSize = 100;
        camera.background = kBlack;
        return camera;
    }

    // Declared before the painter so that it is destroyed after it, and the GL context outlives
    // what the painter made in it.
    std::unique_ptr<platform::Window> window = platform::Window::Open({.offscreen = true});
    std::optional<Painter> painter;
    DrawList list;
    Bitmap picture;
};

TEST_F(Drawing, ShapesCoverTheirTrueAreaThroughFillsAndClips) {
    struct Case {
        RoundedRectPaint paint;
        float area;
    };
    const float disc = kPi * 70 * 70;
    // Rounding takes (4 - pi) * r * r off a square, about 343 of 19600 at radius 20. A radius of
    // 999 is cut to half the side, 70, which makes a disc; a stroke of 10 then leaves the ring
    // between radii 70 and 60.
    for (const Case& test : {Case{{.radius = 20}, 140 * 140 - (4 - kPi) * 400}, Case{{.radius = 999}, disc},
                             Case{{.radius = 999, .stroke = 10}, disc - kPi * 60 * 60},
                             Case{{.radius = 999, .fill = {FillFrom::Clockwise, 0.7f}}, 0.7f * disc},
                             Case{{.fill = {FillFrom::Top, 0.25f}}, 140 * 35}}) {
        Begin();
        list.AddRoundedRect({{-70, -70}, {70, 70}}, test.paint);
        Draw();
        EXPECT_NEAR(RedArea(), test.area, test.area / 100);
    }

    Begin();
    // The quarter turn starts at the top and fills the upper right 70 by 70. The clip leaves 30 of
    // its width and, being 90 high, all of its height.
    list.PushClip({{0, 0}, {30, 90}});
    list.AddRoundedRect({{-70, -70}, {70, 70}}, {.fill = {FillFrom::Clockwise, 0.25f}});
    Draw();
    EXPECT_NEAR(RedArea(), 30 * 70, 5);
    EXPECT_EQ(At(15, 35).r, 255);
}

TEST_F(Drawing, ASlicedPictureKeepsItsBordersHoweverItIsStretched) {
    list.AddSprite("fx/frame", {{-90, -40}, {90, 40}}, {.sliced = true});
    Draw();
    const auto roundedArea = [](float width, float height, float radius) {
        return width * height - (4 - kPi) * radius * radius;
    };
    // The outer outline minus the hollow, with a border 8 wide on every side: 180 - 16 = 164 and
    // 80 - 16 = 64, with the corner radius falling from 20 to 12.
    EXPECT_NEAR(RedArea(), roundedArea(180, 80, 20) - roundedArea(164, 64, 12), 20);
    EXPECT_EQ(At(-86, 0).r, 255);
    EXPECT_EQ(At(-79, 0).r, 0);
}

TEST_F(Drawing, TextKeepsItsShapeAtAnySize) {
    const auto layout = std::make_shared<const TextLayout>(LayOutText("8", {.size = 1}, {}));
    const auto inkAt = [&](float size) {
        Begin();
        // The text is laid out once at size 1 and only the transform enlarges it. Dividing the ink
        // by size * size then makes the sizes comparable.
        list.SetTransform(Affine2{{size, 0}, {0, -size}, {100, 100}});
        list.AddText(layout);
        Draw();
        return RedArea() / (size * size);
    };
    const float large = inkAt(220);
    EXPECT_GT(large, 0.2f);
    EXPECT_NEAR(inkAt(14), large, large / 10);
    // The picture is still the one drawn at 14 on the line above, so these checks must keep their
    // order. Fewer than 196 lit pixels means no faint halo around the glyph.
    EXPECT_LT(std::ranges::count_if(picture.pixels, [](auto pixel) { return pixel.r > 0; }), 14 * 14);
}

TEST_F(Drawing, AMeshFacingTheViewerShowsItsOwnColourUnderATranslucentPlate) {
    MakeCamera();
    ActiveScene()
        .Create("plate")
        .SetPosition({50, 0, -1})
        .Add<MeshRenderer>(MakeMesh({FlatPolygon(RoundedRectOutline({100, 200}, 0))}),
                           Material::Unlit(kWhite.WithAlpha(0.5f)));
    Object& slab = ActiveScene().Create("slab");
    slab.Add<MeshRenderer>(MakeMesh({ExtrudedPolygon(CircleOutline(20), 5, 2)}), Material::Lit({0.8f, 0, 0}));

    // As a stamp, as triangles, and mirrored.
    for (const Vec3 scale : {Vec3(1), Vec3(4), Vec3(-1, 1, 1)}) {
        slab.SetLocalScale(scale);
        RecordFrame(list);
        Draw();
        // Facing the viewer, the lit colour comes out as given: 0.8 * 255 = 204. To the right of
        // the middle, half of it mixes with half of the white plate: 102 + 127.5 is about 230 for
        // red, and 128 for green.
        EXPECT_NEAR(At(-10, 0).r, 204, 8);
        EXPECT_NEAR(At(-10, 0).g, 0, 8);
        EXPECT_NEAR(At(10, 0).r, 230, 8);
        EXPECT_NEAR(At(10, 0).g, 128, 8);
        // Just outside the circle: 23 against a radius of 20, or 92 against 80 at scale 4. It uses
        // scale.y because scale.x is negative in the mirrored case.
        EXPECT_EQ(At(-static_cast<int>(23 * scale.y), 0).r, 0);
    }
}

TEST_F(Drawing, AMeshGivenPlacesShowsAtEachOfThemAndNotAtItsOrigin) {
    MakeCamera();
    auto& dots =
        ActiveScene()
            .Create("dots")
            .SetPosition({0, 20, 0})
            .Add<MeshRenderer>(MakeMesh({FlatPolygon(CircleOutline(10))}), Material::Unlit({1, 0, 0}));
    // Places are relative to the object, which stands at y = 20, so {0, 50, 0} shows at (0, 70).
    dots.places = {{-50, 0, 0}, {50, 0, 0}, {0, 50, 0}};
    RecordFrame(list);
    Draw();
    EXPECT_NEAR(RedArea(), 3 * kPi * 10 * 10, 100); // one more or fewer would be 314 off
    for (const glm::ivec2 place : {glm::ivec2(-50, 20), glm::ivec2(50, 20), glm::ivec2(0, 70)}) {
        EXPECT_EQ(At(place.x, place.y).r, 255) << place.x << "," << place.y;
    }
    EXPECT_EQ(At(0, 20).r, 0);
}

TEST_F(Drawing, AnUnfringedPartEndsAtItsOutline) {
    MakeCamera();
    MeshPart square = FlatPolygon(RoundedRectOutline({120, 120}, 0));
    auto& renderer =
        ActiveScene().Create("square").Add<MeshRenderer>(MakeMesh({square}), Material::Unlit({1, 0, 0}));
    RecordFrame(list);
    Draw();
    const float fringed = RedArea();
    square.fringed = false;
    // The first mesh was made from a copy of the part, so changing the flag needs a new mesh to
    // have an effect.
    renderer.mesh = MakeMesh({square});
    RecordFrame(list);
    Draw();
    EXPECT_NEAR(RedArea(), 120 * 120, 2);
    EXPECT_GT(fringed, 120 * 120 + 100); // half a pixel beyond each side
}

TEST_F(Drawing, AFullAtlasIsRefilledWithoutLosingAnything) {
    // Adds to whatever the list already holds. The second call therefore draws the coin in the
    // same frame as the glyphs, after they have crowded the atlas.
    const auto drawCoin = [&] {
        list.AddSprite("icons/gold", kWholeScreen);
        Draw();
        return RedArea();
    };
    const float before = drawCoin();
    EXPECT_GT(before, 10000);

    // Thousands of glyphs, which is more than the atlas holds at its first size.
    TextLayout many{.bounds = kWholeScreen};
    // 1247 codes in two weights give 2494 glyphs.
    for (char32_t code = 0x21; code < 0x500; ++code) {
        for (const FontWeight weight : {FontWeight::Medium, FontWeight::ExtraBold}) {
            many.glyphs.push_back({.glyph = FindGlyph(weight, code), .size = 10});
        }
    }
    Begin();
    list.AddText(std::make_shared<const TextLayout>(many));
    EXPECT_NEAR(drawCoin(), before, 5);
    EXPECT_LE(painter->DrawCalls(), 4);
}

TEST_F(Drawing, ALineNarrowsAsItsWidthsDo) {
    const LinePaint paint{.color = Color(1, 0, 0, 1), .width = 20};
    // The factors scale the paint's width to 20, 12 and 4. The mean over the 120 long line is 12,
    // and the round ends have radii 10 and 2.
    list.AddLine({{-60, 0}, {0, 0}, {60, 0}}, {1, 0.6f, 0.2f}, paint);
    Draw();
    // A trapezoid with a half disc at each end.
    EXPECT_NEAR(RedArea(), 120 * 12 + kPi / 2 * (10 * 10 + 2 * 2), 25);
    EXPECT_EQ(At(-60, 9).r, 255);
    EXPECT_EQ(At(60, 4).r, 0);

    // Two points with a single width: the counts must match.
    EXPECT_THROW(list.AddLine({{0, 0}, {10, 0}}, {1}, paint), std::invalid_argument);
}

TEST_F(Drawing, AnAtlasEmptiedInPlaceKeepsItsTextureAndFillsAsAFreshOne) {
    Atlas atlas(128);
    const auto fill = [&] {
        std::vector<TextureRegion> regions;
        // 128 pixels square hold a few dozen; the bound keeps a fault from filling memory.
        while (!atlas.HasOverflowed() && regions.size() < 1000) regions.push_back(atlas.Add(Bitmap(30, 20)));
        return regions;
    };
    const std::vector<TextureRegion> fresh = fill();
    const TextureRegion white = atlas.White();
    atlas.Clear();
    EXPECT_FALSE(atlas.HasOverflowed());
    const std::vector<TextureRegion> again = fill();
    // Ends the test on a mismatch, since the loop indexes both lists by the length of the first.
    ASSERT_EQ(again.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(again[i].texture, fresh[i].texture);
        EXPECT_EQ(again[i].topLeft, fresh[i].topLeft);
    }
    EXPECT_EQ(atlas.White().texture, white.texture);
    EXPECT_EQ(atlas.White().topLeft, white.topLeft);
}

TEST_F(Drawing, APictureWhoseFileHasNoFinerPixelsKeepsOneCopyAtAnyScale) {
    TextureCache textures;
    // Above their design size, in either order: level -1 first, then 0, and the other way round.
    EXPECT_EQ(textures.Picture("fx/rays", 1.5f, false).texture,
              textures.Picture("fx/rays", 1, false).texture);
    // Kept in a variable so that the design-sized picture is surely asked for before the larger
    // one.
    const TextureRegion designSized = textures.Picture("board/backgrounds/workshop", 1, false);
    EXPECT_EQ(textures.Picture("board/backgrounds/workshop", 1.5f, false).texture, designSized.texture);
    // A small picture's file has twice the pixels, which a picture shown larger uses.
    EXPECT_NE(textures.Picture("icons/gold", 1.5f, false).size,
              textures.Picture("icons/gold", 1, false).size);
}

TEST_F(Drawing, ASmallChangeRedrawnAloneLooksAsTheWholeFrameRedrawn) {
    const auto text = [](const char* words) {
        return std::make_shared<const TextLayout>(LayOutText(words, {.size = 20}, {}));
    };
    const auto one = text("0:59"), other = text("1:00");
    struct Case {
        const char* change;
        std::function<void(DrawList&)> record;
    };
    const auto frame = [&](std::shared_ptr<const TextLayout> label, Bounds2 box, Color color, float alpha,
                           Color sharp = kBlack) {
        // Captures by value, because the recorder is run after frame has returned and its
        // parameters are gone.
        return [=](DrawList& list) {
            list.AddRoundedRect({{-80, -60}, {80, 60}},
                                {.tint = {kWhite, kBlack}, .radius = 30, .softness = 8});
            // Crosses the whole screen but never changes, so it must not widen the changed area.
            list.AddLine({{-90, -90}, {90, 90}}, {.color = kBlack, .width = 3});
            // Its point's mitre reaches further past the point than the line is wide.
            list.AddLine({{38.4f, 7.7f}, {50, -20}, {61.6f, 7.7f}}, {.color = sharp, .width = 10});
            list.SetAlpha(alpha);
            list.AddRoundedRect(box, {.tint = color, .radius = 6, .softness = 4});
            list.SetAlpha(1);
            list.PushClip({{-100, -100}, {100, 40}});
            list.AddText(label, {.color = kBlack,
                                 .outlineColor = kWhite,
                                 .outlineWidth = 2,
                                 .shadowColor = kBlack,
                                 .shadowOffset = {2, -2}});
            list.PopClip();
        };
    };
    const Bounds2 box{{-30, 50}, {0, 70}};
    constexpr Color kOrange = Color::Hex(0xF08020);
    const auto before = frame(one, box, kOrange, 1);
    for (const Case& test : {Case{"the text", frame(other, box, kOrange, 1)},
                             Case{"a box's place", frame(one, {{-20, 45}, {10, 65}}, kOrange, 1)},
                             Case{"a box's colour", frame(one, box, kBlack, 1)},
                             Case{"a box's alpha", frame(one, box, kOrange, 0.5f)},
                             Case{"a sharp line's colour", frame(one, box, kOrange, 1, kOrange)}}) {
        SCOPED_TRACE(test.change);
        const platform::Viewport viewport{.size = kScreen, .window = kScreen};
        // Stands in for the screen and keeps its pixels from one Redraw to the next, which is what
        // a partial redraw builds on.
        const Texture shown(kScreen.width, kScreen.height);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shown.Id(), 0);
        Begin();
        before(list);
        painter->Redraw(list, viewport, nullptr);
        painter->Redraw(list, viewport, &list); // keeps a copy, as a small change would
        DrawList last = std::move(list);
        Begin();
        test.record(list);
        // The area has to take in both the old look and the new. A box moved from x -30..0 to
        // -20..10 must be cleared where it was as well as drawn where it is.
        const std::optional<Bounds2> changed = ChangedArea(last, list);
        ASSERT_TRUE(changed && !changed->IsEmpty());
        // At most a quarter of the screen, 10000 of 40000 pixels, or the redraw would hardly be a
        // partial one.
        EXPECT_LT(changed->Size().x * changed->Size().y, 200 * 200 / 4);
        painter->Redraw(list, viewport, &last);
        Bitmap redrawn(kScreen.width, kScreen.height);
        glReadPixels(0, 0, kScreen.width, kScreen.height, GL_RGBA, GL_UNSIGNED_BYTE, redrawn.pixels.data());
        glDeleteFramebuffers(1, &framebuffer);
        // Draws the same list whole as the reference, after the redrawn pixels have been read.
        Draw();
        for (int y = 0; y < kScreen.height; ++y) { // GL's rows start at the bottom
            for (int x = 0; x < kScreen.width; ++x) {
                const Bitmap::Pixel a = redrawn.At(x, kScreen.height - 1 - y), b = picture.At(x, y);
                // No tolerance: a difference of one step would show as a seam around the redrawn
                // area.
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b)
                    << x << "," << y << ": " << int(a.r) << " " << int(a.g) << " " << int(a.b) << " vs "
                    << int(b.r) << " " << int(b.g) << " " << int(b.b);
            }
        }
    }
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenSomethingVisibleChanged) {
    Display display(*window);
    MakeCamera();
    auto& ball = ActiveScene().Create("ball").Add<MeshRenderer>(MakeMesh({solid::Sphere(10, 16)}));
    EXPECT_TRUE(display.Update());
    EXPECT_FALSE(display.Update());
    ball.material.dissolveProperty = "gone";
    // Fully dissolved, the ball vanishes, which is itself a visible change. Moving it afterwards
    // alters nothing on the screen, so no frame is drawn.
    ball.material.SetFloat("gone", 1);
    EXPECT_TRUE(display.Update());
    ball.object.SetPosition({5, 0, 0});
    EXPECT_FALSE(display.Update());
}

} // namespace
} // namespace engine
