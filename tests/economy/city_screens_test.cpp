/*
 * Drives the city's screens by taps on a running game, from the lobby's entry to the map selector,
 * into a town, on to the next one and back. The tests read labels and states as a player would see
 * them, and reach past the screens for steps such as unlocking a town, marking plots as paid or
 * placing the row of cards. Tweens and loading take game time, so a settled state is checked after
 * Settle, Wait or WaitUntil. RecordedNavigation replaces the real loading in one test; the last
 * test goes through the real one.
 */
#include "core/config/constants.h"
#include "core/flow/game_manager.h"
#include "core/scene/camera_controller.h"
#include "drive/ui_search.h"
#include "economy/city/building_ui_control.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_builder_tutorial.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_map_state.h"
#include "economy/city/city_maps.h"
#include "economy/city/city_navigation.h"
#include "economy/city/map_select_ui.h"
#include "economy/city/map_unlock_announcement.h"
#include "engine/ui/canvas_space.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/feature_button.h"
#include "screens/router/ui_controller.h"
#include "support/journey.h"

namespace game {
namespace {

/// Stands in for the map scenes, which are loaded elsewhere.
class RecordedNavigation final : public CityNavigation {
public:
    // Takes over CityNavigation for as long as the object lives. The destructor has to clear it,
    // or a dead object would stay registered; after that Get() gives the game's own.
    RecordedNavigation() { CityNavigation::Set(this); }
    ~RecordedNavigation() override { CityNavigation::Set(nullptr); }

    // Notes the request before answering, so a refused map appears in loaded as well; the answer
    // is true only for an unlocked map.
    bool LoadMap(int index) override {
        loaded.push_back(index);
        return CityMaps::Get().IsUnlocked(index);
    }
    void ReturnToMenu() override { ++returns; }

    std::vector<int> loaded;
    int returns = 0;
};

class CityScreensTest : public JourneyTest {
protected:
    MapSelectUI& OpenSelector() {
        Tap("btnCity");
        WaitForScreen("MapSelectUI");
        return *Screens().MapSelectUI;
    }

    /// The snap's tween ends within this.
    void Settle() { Wait(MapSelectModel::kSnapSeconds + 0.1); }
};

// An index outside the table throws in at() instead of reading past the end.
const CityBuilderMap& Town(int index) {
    return CityMapTable::Maps().at(index);
}

TEST_F(CityScreensTest, TheLobbysEntryIsLockedBelowItsLevelAndOpensTheSelectorFromIt) {
    InSeparateRun([this] {
        StartInLobby(Constants::LEVEL_UNLOCK_CITY() - 1);
        EXPECT_EQ(TextOf("btnCity/visual/tag/label"), FeatureButton::LockTag(Constants::LEVEL_UNLOCK_CITY()));
        Tap("btnCity");
        Wait(0.3);
        EXPECT_EQ(TextOf("btnCity/txtNotice"), fmt::format("Unlock Level {}", 15));
        EXPECT_FALSE(Screens().MapSelectUI.IsActive());
    });
    StartInLobby(Constants::LEVEL_UNLOCK_CITY());
    EXPECT_EQ(TextOf("btnCity/visual/tag/label"), "City");
    OpenSelector();
}

// The lobby's selector is built once; a town opened since, as from inside the city, must say "ENTER".
TEST_F(CityScreensTest, OpeningReadsEveryKeyAgainAndTheButtonFollowsTheMiddleCard) {
    StartInLobby(20);
    MapSelectUI& select = OpenSelector();
    EXPECT_EQ(select.currentMap(), 0);
    EXPECT_EQ(TextOf("MapSelectUI/selectMsg"), "ENTER");
    select.SnapToElement(1);
    Settle();
    EXPECT_EQ(TextOf("MapSelectUI/selectMsg"), "FINISH MAPLE CORNER");
    EXPECT_FALSE(FindItem("MapSelectUI/selectBtn")->enabled);
    EXPECT_FALSE(select.elements[1]->unlocked);
    Tap("MapSelectUI/returnBtn");
    WaitForScreenGone("MapSelectUI");

    // Written to the save while the selector is closed, so only a fresh read on opening can show
    // it.
    CityMapSave::Unlock(Town(1));
    OpenSelector();
    EXPECT_EQ(select.currentMap(), 0);
    select.SnapToElement(1);
    Settle();
    EXPECT_TRUE(select.elements[1]->unlocked);
    EXPECT_EQ(TextOf("MapSelectUI/selectMsg"), "ENTER");
    EXPECT_TRUE(FindItem("MapSelectUI/selectBtn")->enabled);
    select.SnapToElement(2);
    Settle();
    EXPECT_EQ(TextOf("MapSelectUI/selectMsg"), "FINISH HARBOR LANE");
    // Card 2 is already in the middle, so the button has to change without another snap or
    // opening.
    select.UnlockMap(2);
    EXPECT_EQ(TextOf("MapSelectUI/selectMsg"), "ENTER");
}

// Where the content rests when it is let go decides the card, within the row whichever way it overshoots.
TEST_F(CityScreensTest, ReleasingTheRowSnapsToTheNearestCardAndNeverPastAnEnd) {
    StartInLobby(20);
    MapSelectUI& select = OpenSelector();
    Wait(0.6);
    const float step = select.Model().Step();
    const int last = static_cast<int>(select.elements.size()) - 1;
    engine::Rect& content = select.scrollRect->content;

    struct Case {
        float cards; // how far the content has been moved to the left, in cards
        int index;
    };
    // The resting place is rounded to a card and kept within the row: -0.7 would round to -1 and
    // becomes 0, and 9 becomes the last. Halves go to the even card, 0.5 to 0 and 1.5 to 2, so
    // rounding halves up would break the fourth case.
    for (const Case test :
         {Case{-0.3f, 0}, {-0.7f, 0}, {0.4f, 0}, {0.5f, 0}, {0.6f, 1}, {1.5f, 2}, {9, last}}) {
        // The content moves left as the index grows, hence the minus: resting on card 1 means x is
        // -step. Raising onRelease by hand then lets go of it there.
        content.At(-test.cards * step, content.AnchoredPosition().y);
        select.scrollRect->onRelease.Raise();
        Settle();
        EXPECT_EQ(select.currentMap(), test.index) << test.cards;
        EXPECT_NEAR(content.AnchoredPosition().x, -step * static_cast<float>(test.index), 1) << test.cards;
    }

    // By a finger: past the first card to the right, then far past the last to the left.
    select.SnapToElement(0);
    Settle();
    const Vec2 middle = CanvasToScreen(Vec2(select.scrollRect->rect.Center()));
    Game().Drag(middle, middle + Vec2(300, 0));
    Settle();
    EXPECT_EQ(select.currentMap(), 0);
    EXPECT_EQ(TextOf("MapSelectUI/selectMsg"), "ENTER");
    for (int swipe = 0; swipe < 3; ++swipe) Game().Drag(middle, middle - Vec2(400, 0), 0.15);
    Settle();
    EXPECT_EQ(select.currentMap(), last);
    EXPECT_NEAR(content.AnchoredPosition().x, -step * static_cast<float>(last), 1);
    EXPECT_EQ(TextOf("MapSelectUI/selectMsg"), "FINISH HARBOR LANE");
}

TEST_F(CityScreensTest, TheEnterButtonsLoadTheirMapAndALockedOneIsRefused) {
    StartInLobby(20);
    // Must exist before the tap, so that the load is recorded and not carried out.
    RecordedNavigation navigation;
    MapSelectUI& select = OpenSelector();
    Tap("MapSelectUI/selectBtn");
    EXPECT_EQ(navigation.loaded, std::vector<int>{0});
    WaitForScreenGone("MapSelectUI");

    // The recorder answers with the unlock state, so the town has to be unlocked for its load to
    // succeed.
    CityMapSave::Unlock(Town(1));
    Screens().MapUnlockAnnouncement->Open(1);
    WaitForScreen("MapUnlockAnnouncement");
    Wait(0.6);
    EXPECT_EQ(TextOf("MapUnlockAnnouncement/mapName"), Town(1).name);
    Tap("MapUnlockAnnouncement/enterBtn");
    EXPECT_EQ(navigation.loaded, (std::vector<int>{0, 1}));
    WaitForScreenGone("MapUnlockAnnouncement");

    // The game's own refuses a town that is still locked, and leaves the current one.
    CityNavigation::Set(nullptr);
    // Only town 1 was unlocked here, and the recorder merely noted the loads of 0 and 1, so the
    // current index is still 0.
    EXPECT_FALSE(CityNavigation::Get().LoadMap(2));
    EXPECT_EQ(CityMaps::Get().currentMapIndex, 0);
    EXPECT_FALSE(select.IsShow());
}

TEST_F(CityScreensTest, AMapIsEnteredAndLeftByTapsAndFinishingItAnnouncesTheNextTown) {
    StartInLobby(20);
    Object& camera = Manager().MainCamera()->object;
    // Kept for the end of the test: leaving the city must put the camera back exactly here.
    const Vec3 lobbyCamera = camera.Position();
    OpenSelector();
    Tap("MapSelectUI/selectBtn");
    WaitForScreen("BuildingUIControl");
    EXPECT_FALSE(Screens().MapSelectUI.IsActive());
    EXPECT_FALSE(LayerRoot(ScreenLayer::Lobby).IsActive());
    EXPECT_EQ(TextOf("BuildingUIControl/nameDisplay"), Town(0).name);
    EXPECT_EQ(TextOf("BuildingUIControl/buildingProgressDisplay"),
              fmt::format("0 / {}", Town(0).plots.size()));
    EXPECT_TRUE(CityMapSave::IsEntered(Town(0)));

    // As the plots will when they are paid for.
    CityBuilderManager& manager = *CityBuilderManager::Instance();
    for (PlotPayment& plot : manager.state->buildingPlots) plot.paid = plot.cost;
    manager.UpdateProgressDisplay();
    WaitForScreen("MapUnlockAnnouncement");
    Wait(0.6);
    EXPECT_EQ(TextOf("MapUnlockAnnouncement/mapName"), Town(1).name);
    Tap("MapUnlockAnnouncement/enterBtn");
    // There may be no manager for a while between two towns, hence the null check; the index keeps
    // the first town's manager from ending the wait early.
    WaitUntil([] {
        return CityBuilderManager::Instance() && CityBuilderManager::Instance()->state->mapIndex == 1;
    });
    EXPECT_EQ(TextOf("BuildingUIControl/nameDisplay"), Town(1).name);

    // The hint hides the other towns but keeps the way out, so that no first visit traps the player.
    WaitUntil([] { return !Screens().Loading->IsActive(); });
    BuildingUIControl& ui = *CityBuilderManager::Instance()->UIControl;
    ui.tutorial->ShowInteraction(false);
    ui.tutorial->StartTutorial();
    ui.tutorial->PlayHint(ui.tutorial->FocusPoint());
    Wait(0.5);
    EXPECT_TRUE(FindButton("BuildingUIControl/backButton")) << "a tap reaches it";
    EXPECT_FALSE(Sees("BuildingUIControl/openBtn"));
    // Here y grows downwards, so a value above 480 is lower in the window.
    const Vec2 focus = ui.tutorial->FocusPoint();
    EXPECT_NEAR(focus.x, 270, 1) << "in the middle of a window 540 wide";
    EXPECT_GT(focus.y, 480) << "below the middle, where the town is";
    ui.tutorial->EndTutorial();

    // Escape presses the back button, once the loading cover has lifted off the map.
    WaitUntil([] { return !Screens().Loading->IsActive(); });
    Do("key Escape");
    WaitUntil([] { return !BuildingUIControl::IsShown(); });
    WaitForLobby();
    EXPECT_TRUE(LayerRoot(ScreenLayer::Lobby).IsActive());
    EXPECT_EQ(camera.Position(), lobbyCamera);
    ClearPopupsUntil();
    MapSelectUI& select = OpenSelector();
    // The selector opens on the town last entered, no longer on 0.
    EXPECT_EQ(select.currentMap(), 1);
    EXPECT_EQ(TextOf("MapSelectUI/selectMsg"), "ENTER");
}

} // namespace
} // namespace game
