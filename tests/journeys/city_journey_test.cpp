#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "core/scene/camera_controller.h"
#include "core/wallet/profile.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_map_table.h"
#include "economy/city/map_select_ui.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_space.h"
#include "screens/router/ui_controller.h"
#include "support/journey.h"

namespace game {
namespace {

class CityJourneyTest : public JourneyTest {
protected:
    Json Plot(int index) { return Do("city")["plots"][index]; }
    /// Holds a plot with a finger until it has been built, and lifts the finger.
    void Build(int index) {
        const Json plot = Plot(index);
        Do(fmt::format("touch 0 began {} {}", plot["x"].Double(), plot["y"].Double()));
        WaitUntil([&] { return Plot(index)["finished"].Bool(); }, 5);
        Do(fmt::format("touch 0 ended {} {}", plot["x"].Double(), plot["y"].Double()));
    }
};

TEST_F(CityJourneyTest, FromTheLobbyThroughTheFirstTownToTheNextAndBack) {
    const CityBuilderMap& first = CityMapTable::Maps()[0];
    const CityBuilderMap& second = CityMapTable::Maps()[1];
    int price = 0;
    for (size_t i = 1; i < first.plots.size(); ++i) price += first.plots[i].cost;

    StartInLobby(20);
    Profile::AddGold(price - Profile::GetGold(), "test");
    Object& lobbyView = GameManager::Instance()->MainCamera()->PerspectiveVCam.object;
    const Vec3 lobbyCamera = lobbyView.Position();

    Tap("btnCity");
    WaitForScreen("MapSelectUI");
    EXPECT_EQ(TextOf("MapSelectUI/selectMsg"), "ENTER");
    Tap("MapSelectUI/selectBtn");
    WaitForScreen("BuildingUIControl");
    WaitUntil([this] { return !Do("state")["loading"].Bool(); });
    EXPECT_EQ(Do("city")["name"].String(), first.name);

    // The first visit: the camera is taken to the free plot, whose building costs nothing.
    WaitUntil([this] { return Do("city")["busy"].Bool(); }, 2);
    Wait(0.5);
    Build(0);
    EXPECT_EQ(Profile::GetGold(), price);
    EXPECT_FALSE(Do("city")["busy"].Bool());
    EXPECT_TRUE(CityMapSave::IsTutorialDone());

    // Every other plot takes exactly its price, and the last one opens the next town.
    for (int i = 1; i < static_cast<int>(first.plots.size()); ++i) {
        const int before = Profile::GetGold();
        Build(i);
        EXPECT_EQ(before - Profile::GetGold(), first.plots[i].cost) << first.plots[i].name;
        EXPECT_EQ(Plot(i)["paid"].Int(), first.plots[i].cost);
    }
    EXPECT_EQ(Profile::GetGold(), 0);
    EXPECT_EQ(TextOf("BuildingUIControl/buildingProgressDisplay"),
              fmt::format("{0} / {0}", first.plots.size()));
    WaitForScreen("MapUnlockAnnouncement");
    Wait(0.6);
    EXPECT_EQ(TextOf("MapUnlockAnnouncement/mapName"), second.name);
    Shot("city_journey_finished");
    Tap("MapUnlockAnnouncement/closeBtn");

    // Home, with the lobby's camera where it was, and its selector has heard of the new town.
    Tap("BuildingUIControl/backButton");
    WaitUntil([] { return CityBuilderManager::Instance() == nullptr; });
    WaitForLobby();
    EXPECT_EQ(lobbyView.Position(), lobbyCamera);
    EXPECT_EQ(Camera::Main(), &GameManager::Instance()->MainCamera()->Camera());
    ClearPopupsUntil();
    Tap("btnCity");
    WaitForScreen("MapSelectUI");
    Wait(1); // until it has opened
    // One card's step to the left, slowly enough to stop there.
    MapSelectUI& select = *Screens().MapSelectUI;
    const Vec2 middle = CanvasToScreen(Vec2(select.scrollRect->rect.Center()));
    const float step = select.Model().Step() * CanvasScale();
    Game().Drag(middle + Vec2(step / 2, 0), middle - Vec2(step / 2, 0), 1);
    Wait(0.5);
    EXPECT_EQ(Screens().MapSelectUI->currentMap(), 1) << "a swipe brings the next town to the middle";
    EXPECT_EQ(TextOf("MapSelectUI/selectMsg"), "ENTER");
}

} // namespace
} // namespace game
