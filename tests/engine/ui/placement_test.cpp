/*
 * Builds small trees of rectangles under the fixture's canvas and compares where they land with
 * positions worked out by hand. Canvas coordinates have their origin in the middle and y upwards,
 * in design units, while screen pixels count from the top left. Sizes and anchors can be read
 * straight after a change, but layouts place their children during a frame, so those checks follow
 * a Step.
 */
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_tweens.h"

namespace engine {
namespace {

using UiPlacement = UiTest;

TEST_F(UiPlacement, AnchorsFollowTheViewWhichAlwaysHoldsTheDesignArea) {
    Rect& corner = AddChild(canvas, "corner").Sized(100, 60).Pin(Anchor::TopLeft, {40, -20});
    Rect& bar = AddChild(canvas, "bar").Pin(Anchor::Bottom, {0, 175}).StretchX(10, 30).Tall(200);
    Rect& end = AddChild(bar, "end").Pin(Anchor::Right).Sized(80, 80);
    // An inactive rectangle must still follow the view, and so must its child.
    bar.object.SetActive(false);

    const struct {
        platform::ScreenSize screen;
        // The design area is 1080 by 1920. A screen of another shape gets a larger view in one
        // direction: 1200 by 1600 is wider, so the height stays 1920 and the width becomes 1920 *
        // 1200 / 1600 = 1440.
        Vec2 view;
    } cases[] = {{{1080, 2400}, {1080, 2400}}, {{1200, 1600}, {1440, 1920}}, {{540, 960}, {1080, 1920}}};
    for (const auto& [screen, view] : cases) {
        platform::SetScreenSize(screen);
        Step();
        const Vec2 half = view / 2.0f;
        EXPECT_TRUE(IsNear(canvas.rect.Size(), view));
        // The middle of the corner piece lies 40 + 50 across and 20 + 30 down from the top left,
        // scaled to pixels.
        EXPECT_TRUE(IsNear(CanvasToScreen(corner.Center()), Vec2(90, 50) * (screen.width / view.x)));
        EXPECT_TRUE(IsNear(bar.CanvasBounds().min, Vec2(10, 175) - half));
        EXPECT_TRUE(IsNear(bar.Size(), {view.x - 40, 200}));
        // The bar ends 30 before the view's right edge and half of the 80 is 40 more, hence 70;
        // its middle is 175 + 100 above the bottom.
        EXPECT_TRUE(IsNear(end.Center(), {half.x - 70, 275 - half.y}));
    }
}

TEST_F(UiPlacement, TheRectangleAndTheTransformAreOnePosition) {
    Rect& panel = AddChild(canvas, "panel").Sized(400, 400).At(100, 0);
    panel.object.SetLocalScale(2);
    Rect& coin = AddChild(panel, "coin").Sized(50, 50).PinCenter(Anchor::TopRight);
    // The panel's scale of 2 puts its top right corner at 100 + 400 and 400.
    EXPECT_TRUE(IsNear(coin.Center(), {500, 400}));

    TweenMove(coin.object, {300, 0, 0}, 0.1f);
    RunSeconds(0.2f);
    // World x 300 is (300 - 100) / 2 = 100 inside the panel, whose corner is at (200, 200) in its
    // own units.
    EXPECT_TRUE(IsNear(coin.AnchoredPosition(), {-100, -200}));

    coin.object.SetParent(&canvas.object, Keep::World);
    EXPECT_TRUE(IsNear(coin.Center(), {300, 0}));
    TweenAnchored(coin, {-10, -10}, 0.1f);
    RunSeconds(0.2f);
    EXPECT_TRUE(IsNear(coin.Center(), {530, 950}));

    coin.object.SetParent(&panel.object, Keep::Local);
    // Keep::Local holds the offset of -10 from the corner, now doubled by the panel: 500 - 20 and
    // 400 - 20.
    EXPECT_TRUE(IsNear(coin.Center(), {480, 380}));
}

TEST_F(UiPlacement, NestedLayoutsFitTheirActiveChildrenAndLeaveAnimationsAlone) {
    auto& column = AddChild<ColumnLayout>(canvas, "column", 10, Anchor::Top, Insets(5));
    auto& row = AddChild<RowLayout>(column, "row", 20);
    Rect& left = AddChild(row, "left").Sized(100, 40);
    AddChild(row, "hidden").Sized(500, 500).object.SetActive(false);
    Rect& right = AddChild(row, "right").Sized(60, 80);
    auto& grid = AddChild<GridLayout>(column, "grid", 2, Vec2(50, 30), Vec2(10));
    Rect* lastCell = nullptr;
    for (int i = 0; i < 3; ++i) lastCell = &AddChild(grid, "cell");
    Step();
    // The row is 100 + 20 + 60 wide and 80 high, the grid 110 by 70. With the gap of 10 and insets
    // of 5 that makes 190 by 170; the hidden child counts for nothing.
    EXPECT_TRUE(IsNear(column.rect.Size(), {190, 170}));
    EXPECT_TRUE(IsNear(left.Center(), {-40, 40}));
    EXPECT_TRUE(IsNear(right.Center(), {60, 40}));
    EXPECT_TRUE(IsNear(lastCell->Center(), {-30, -65}));

    // Moves the child by hand, as an animation would. The layout keeps out of it until something
    // it depends on changes, as when a sibling is hidden below.
    right.At(60, 25);
    Step();
    EXPECT_TRUE(IsNear(right.Center(), {60, 65}));

    left.object.SetActive(false);
    Step();
    EXPECT_TRUE(IsNear(right.Center(), {0, 40}));
}

TEST_F(UiPlacement, ALabelFollowsItsTextOnlyWhereItWasGivenNoSize) {
    Label& label = AddChild<Label>(canvas, "label", "one", 40).SetWrap();
    const Vec2 oneWord = label.rect.Size();
    label.SetText("one two three four five");
    // With no width given there is nothing to wrap at, so the text stays on one line and the label
    // widens.
    EXPECT_GT(label.rect.Width(), oneWord.x * 4);
    EXPECT_EQ(label.rect.Height(), oneWord.y);

    label.Wide(200);
    EXPECT_GT(label.rect.Height(), oneWord.y * 2);
    EXPECT_FALSE(label.Overflows());
    // Now both sizes are given, so the text can only overflow or shrink.
    EXPECT_TRUE(label.Tall(60).Overflows());
    EXPECT_FALSE(label.SetShrinkToFit(10).Overflows());
}

} // namespace
} // namespace engine
