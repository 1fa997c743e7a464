/*
 * Drags, flicks and wheels a list of buttons and checks its offset, its value and which row a tap
 * then hits. The offset counts design units from the top; the value runs from 1 at the top to 0 at
 * the bottom. The fixture stops the game's time, so coasting and springing back must run without
 * it.
 */
#include "engine/render/draw_list.h"
#include "engine/ui/box.h"
#include "engine/ui/layout.h"
#include "engine/ui/paged_view.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

/// Forty numbered rows of 100 in a view of 500, during a pause.
class UiScroll : public UiTest {
protected:
    UiScroll() {
        Time::SetScale(0);
        list.content.object.Add<ColumnLayout>();
        for (int i = 0; i < 40; ++i) AddButton(list.content, std::to_string(i)).object.Add<Box>();
    }

    ScrollView& list = AddChild<ScrollView>(canvas, "list").Sized(400, 500);
};

TEST_F(UiScroll, AWobbleClicksButADragOrACatchDoesNot) {
    Step();
    Drag({0, 0}, {0, 10}, 2);
    Release({0, 10});
    // Row 2 lies from -50 to 50 in the middle of the view. Ten units of movement are still a tap.
    EXPECT_EQ(std::exchange(clicks, {}), "2");

    Drag({0, 0}, {0, 200}, 5);
    EXPECT_NEAR(list.Offset(), 200, 0.1f);
    Release({0, 200});
    RunFrames(10);
    EXPECT_GT(list.Offset(), 400) << "it coasts";

    // This tap only stops the coasting list; the row under it must not be clicked.
    Tap({0, 0});
    const float caughtAt = list.Offset();
    RunFrames(10);
    EXPECT_EQ(list.Offset(), caughtAt);
    EXPECT_EQ(clicks, "");
    EXPECT_NE(Tapped({0, 0}), "");
}

TEST_F(UiScroll, TheValueCanBeSetBeforeTheFirstLayoutAndTheEndsHold) {
    list.SetValue(0);
    EXPECT_EQ(Tapped({0, -200}), "39");
    EXPECT_EQ(Tapped({0, 300}), "") << "outside the view";

    Drag({0, -200}, {0, 200}, 10);
    // Pulled 400 past the bottom, the list gives way and the value drops below 0. Let go, it
    // returns to 40 * 100 - 500 = 3500.
    EXPECT_LT(list.Value(), 0);
    Release({0, 200});
    RunSeconds(1);
    EXPECT_NEAR(list.Offset(), 3500, 0.01f);

    list.SetValue(list.ValueShowing(*Rect::Find(*list.content.object.Find("20"))));
    EXPECT_EQ(Tapped({0, 0}), "20");

    platform::FeedWheel(100);
    Step();
    RunSeconds(1);
    EXPECT_NEAR(list.Value(), 1, 1e-4f);
}

TEST_F(UiScroll, AListAtRestRecordsOnlyWhatShowsAndTheSameEachFrame) {
    list.SetOffset(1250);
    DrawList first;
    RecordCanvases(first);
    Step();
    DrawList second;
    RecordCanvases(second);
    // From 1250 to 1750 the view cuts rows 12 and 17 in half and shows the four between them: six
    // boxes.
    EXPECT_EQ(first.Commands().size(), 6u);
    EXPECT_TRUE(first.Commands() == second.Commands());
}

TEST_F(UiScroll, PagesInsideAListTakeSidewaysSwipesOnly) {
    auto& pages = AddChild<PagedView>(list.content, "pages").Sized(400, 500);
    pages.object.SetSiblingIndex(0);
    for (const char* name : {"a", "b", "c"}) AddButton(pages.AddPage(name), name);
    const auto swipe = [&](Vec2 to, int frames) {
        Drag({0, 0}, to, frames);
        Release(to);
        RunSeconds(1);
    };
    Step();

    swipe({-60, 0}, 60);
    EXPECT_EQ(Tapped({0, 0}), "a") << "slow and short: it falls back";
    // Shorter than half of the 400 wide page, so only its speed can turn it.
    swipe({-150, 0}, 2);
    EXPECT_EQ(Tapped({0, 0}), "b") << "a flick turns one page";
    EXPECT_EQ(list.Offset(), 0);
    // Mostly upwards, so the list takes the drag and the page stays.
    swipe({-20, 100}, 10);
    EXPECT_EQ(pages.CurrentPage(), 1);
    EXPECT_GT(list.Offset(), 100);
}

} // namespace
} // namespace engine
