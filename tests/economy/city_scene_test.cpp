/*
 * Plays the town scenes as a player would, with scripted touches and waits sent as text commands,
 * and checks the outcome in JSON snapshots, the wallet, the preferences and the live scene
 * objects. A typical test writes the saved state first, starts in the lobby, enters a town and
 * then holds, drags or waits. That order matters because a town takes its paid amounts and the
 * tutorial flag from the preferences. Free functions beside the fixture work out geometry, record
 * a frame's draw commands and measure poses, so that pictures can be compared as data. Tests that
 * visit several towns go back through the lobby between most visits and wait for it before going
 * on.
 */
#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "core/scene/camera_controller.h"
#include "core/wallet/profile.h"
#include "economy/city/building_plot.h"
#include "economy/city/building_ui_control.h"
#include "economy/city/city_builder_camera.h"
#include "economy/city/city_builder_manager.h"
#include "economy/city/city_builder_map_manager.h"
#include "economy/city/city_builder_tutorial.h"
#include "economy/city/city_celebration.h"
#include "economy/city/city_map_save.h"
#include "economy/city/city_map_scene.h"
#include "economy/city/city_maps.h"
#include "economy/city/city_scenery.h"
#include "economy/city/city_warm_up.h"
#include "economy/city/map_select_ui.h"
#include "economy/city/map_unlock_announcement.h"
#include "engine/animation/ambient.h"
#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/model/model_instance.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/world_anchor.h"
#include "platform/input.h"
#include "platform/storage/preferences.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/indicators.h"
#include "screens/router/ui_controller.h"
#include "support/journey.h"

namespace game {
namespace {

// Plots are addressed by index, and their screen positions are looked up again for each touch, so
// a pan between two calls does no harm. Hold leaves the finger down: the same finger number must
// be passed to Lift before it can begin another press.
class CitySceneTest : public JourneyTest {
protected:
    void EnterMap(int index) {
        // A failed assertion here ends only this helper, not the test that called it. The test
        // then runs on without the town it asked for.
        ASSERT_TRUE(CityBuilderMapManager::Instance().LoadMap(index));
        // The load is not over when LoadMap returns. Both conditions are needed: going straight
        // from one town to another, a manager may already stand while the new town is still
        // loading.
        WaitUntil([this] { return CityBuilderManager::Instance() && !Do("state")["loading"].Bool(); });
    }
    // Takes a new snapshot on each call, so a value kept by a test does not follow later payments
    // or camera moves.
    Json Plot(int index) { return Do("city")["plots"][index]; }
    /// A finger down on a plot, then resting there for `seconds`.
    void Hold(int finger, int plot, double seconds) {
        // The position is read once. The finger stays at that pixel for the whole wait, even if
        // the camera moves the plot away from under it.
        const Json where = Plot(plot);
        Do(fmt::format("touch {} began {} {}", finger, where["x"].Double(), where["y"].Double()));
        Wait(seconds);
    }
    void Lift(int finger, int plot) {
        const Json where = Plot(plot);
        Do(fmt::format("touch {} ended {} {}", finger, where["x"].Double(), where["y"].Double()));
    }
    int Paid(int plot) { return Plot(plot)["paid"].Int(); }
};

/// Whether a triangle on the canvas covers part of a rectangle.
bool Overlaps(const Bounds2& rect, Vec2 a, Vec2 b, Vec2 c) {
    // Tests for a line that separates the two shapes, starting with the rectangle's own axes by
    // way of the triangle's bounding box. Touching does not count as covering: a triangle whose
    // lowest x is 10 is apart from a rectangle that ends at x 10.
    const Vec2 low = glm::min(a, glm::min(b, c));
    const Vec2 high = glm::max(a, glm::max(b, c));
    if (high.x <= rect.min.x || rect.max.x <= low.x || high.y <= rect.min.y || rect.max.y <= low.y)
        return false;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    // Twice the signed area of the triangle. Its sign tells which way the corners run, and
    // multiplying by it below makes the inner side positive for either order.
    const float winding = cross(b - a, c - a);
    // A triangle seen edge on has no inner side and covers nothing.
    if (winding == 0) return false;
    const Vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    const Vec2 triangle[] = {a, b, c};
    for (int edge = 0; edge < 3; ++edge) {
        const Vec2 from = triangle[edge];
        const Vec2 along = triangle[(edge + 1) % 3] - from;
        // An edge separates the shapes when no corner of the rectangle lies strictly on its inner
        // side. For the triangle (0,0), (4,0), (0,4) and a rectangle from (3,3) to (5,5) the
        // bounding boxes overlap, but the edge from (4,0) to (0,4) gives its nearest corner -8
        // against a winding of 16, so the answer is false.
        if (std::ranges::none_of(corners, [&](Vec2 q) { return cross(along, q - from) * winding > 0; })) {
            return false;
        }
    }
    return true;
}

/// Whether the scaffolding of a construction site (what stands above its base, `kBaseTop` metres high), as
/// the camera shows it, covers part of a price pill.
bool CoversPill(const engine::MeshRenderer& site, const Bounds2& pill) {
    constexpr float kBaseTop = 0.5f;
    const Mat4 toWorld = site.object.WorldMatrix();
    const auto onCanvas = [&](const engine::MeshVertex& vertex) {
        // Goes through the main camera as it stands at the moment of the call, so the answer holds
        // for the current pan and screen size only.
        return engine::WorldToCanvas(*Camera::Main(), Vec3(toWorld * Vec4(vertex.position, 1)));
    };
    for (const engine::MeshPart& part : site.mesh->Parts()) {
        for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
            const auto height = [&](size_t corner) { return part.vertices[part.indices[corner]].position.y; };
            // Heights are taken in the mesh's own space, before the world matrix. A triangle is
            // skipped only when all three corners are below the base top: with heights 0.2, 0.3
            // and 0.6 it is tested whole, including its low part.
            if (std::max({height(i), height(i + 1), height(i + 2)}) < kBaseTop) continue;
            if (Overlaps(pill, onCanvas(part.vertices[part.indices[i]]),
                         onCanvas(part.vertices[part.indices[i + 1]]),
                         onCanvas(part.vertices[part.indices[i + 2]]))) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(CitySceneTest, TheFirstVisitBuildsTheTutorialPlotFreeThenHeldPlotsTakeTheirPrice) {
    StartInLobby(20);
    // Adds the difference, so the wallet holds exactly 250 whatever it held before. That pays the
    // 200 of plot 1 in full and leaves 50, too little for plot 2.
    Profile::AddGold(250 - Profile::GetGold(), "test");
    EnterMap(0);
    // Drops the sounds heard so far, so that the exact list compared further down starts at this
    // point.
    TakeEvents("sound");
    // The tutorial's move keeps the camera within the bounds that drags keep it in, every frame.
    const CityCameraRig& rig = CityBuilderManager::Instance()->cityBuilderCamera->rig;
    // Steps one frame at a time, because a camera that overshoots for a few frames and then
    // returns would pass a single check at the end.
    for (double waited = 0; waited < CityTutorial::kStartDelay + 0.4; waited += 1.0 / 60) {
        Wait(1.0 / 60);
        const Json camera = Do("city")["camera"];
        // The limits are flat vectors over the ground: their x bounds the camera's x, and their y
        // bounds the camera's z, which is entry 2 of the snapshot.
        ASSERT_GE(camera[0].Double(), rig.lowLimit.x - 0.05);
        ASSERT_LE(camera[0].Double(), rig.highLimit.x + 0.05);
        ASSERT_GE(camera[2].Double(), rig.lowLimit.y - 0.05);
        ASSERT_LE(camera[2].Double(), rig.highLimit.y + 0.05) << "after " << waited << " s";
    }
    EXPECT_TRUE(Do("city")["busy"].Bool()) << "the tutorial locks the camera";
    // The focus point is in canvas units and the snapshot's plot positions are in screen pixels,
    // so it is converted before the two are compared.
    const Vec2 hint =
        CanvasToScreen(Vec2(CityBuilderManager::Instance()->UIControl->tutorial->worldFocusPoint.Center()));
    EXPECT_NEAR(hint.x, Plot(0)["x"].Double(), 2) << "the hint presses where the plot is held";
    EXPECT_NEAR(hint.y, Plot(0)["y"].Double(), 2);
    // The plot says it is free, and the finger that shows how to hold it stays below its price all along.
    const CityBuilderManager& manager = *CityBuilderManager::Instance();
    EXPECT_EQ(manager.buildingPlots[0]->priceDisplay->Text(), "FREE");
    EXPECT_EQ(manager.buildingPlots[1]->priceDisplay->Text(), "200");
    // The pill is the parent of the price text, so its bounds take in the background and not just
    // the letters.
    const Rect& pill = *Rect::Find(*manager.buildingPlots[0]->priceDisplay->object.Parent());
    for (int frame = 0; frame < 90; ++frame) {
        Wait(1.0 / 60);
        // Canvas y grows upwards, so the top of the hand must not pass the bottom of the pill. The
        // 90 frames cover one and a half seconds of the hand's movement.
        ASSERT_LE(Rect::Find(manager.UIControl->tutorial->hand.object)->CanvasBounds().max.y,
                  pill.CanvasBounds().min.y);
    }

    Hold(0, 0, 2.5);
    EXPECT_TRUE(Plot(0)["finished"].Bool());
    EXPECT_EQ(Profile::GetGold(), 250) << "the tutorial's plot is free";
    EXPECT_FALSE(Do("city")["busy"].Bool());
    EXPECT_TRUE(CityMapSave::IsTutorialDone());
    // The finger is still down here. Lifting it first would leave nothing to test.
    Wait(0.5);
    EXPECT_TRUE(Plot(0)["finished"].Bool()) << "a resting finger starts nothing more";
    Lift(0, 0);
    // One start and one finish for the whole hold: the extra half second of resting added no
    // sound.
    EXPECT_EQ(TakeEvents("sound"), (std::vector<std::string>{"city_construction", "city_finish"}));

    // A second finger that comes and goes does not stop the first one's payment.
    Hold(0, 1, 0.5);
    Shot("city_paying");
    const int paidBefore = Paid(1);
    EXPECT_GT(paidBefore, 0);
    // Finger 1 presses plot 2 while finger 0 still rests on plot 1, and is lifted again before the
    // first payment is looked at.
    Hold(1, 2, 0.2);
    Lift(1, 2);
    EXPECT_EQ(Paid(2), 0) << "every ray goes through the first finger, which already builds";
    Wait(0.3);
    EXPECT_GT(Paid(1), paidBefore);
    Wait(3);
    Lift(0, 1);
    EXPECT_EQ(Paid(1), 200);
    EXPECT_EQ(Profile::GetGold(), 50) << "exactly the price";
    // The payment has reached the preferences as well as the plot in memory. The saved text opens
    // with a bracket.
    EXPECT_EQ(Preferences::GetString(CityMaps::Get().maps[0].saveName()).front(), '[');

    // The wallet runs dry part way: the plot keeps what was paid, and the wallet is empty.
    Hold(0, 2, 2.5);
    Lift(0, 2);
    // The remaining 50 of the 250 all went into this plot, although the finger stayed down longer
    // than the money lasted.
    EXPECT_EQ(Paid(2), 50);
    EXPECT_EQ(Profile::GetGold(), 0);
    // It says so, and leads to the shop's gold, and from there back to the town.
    WaitForScreen("PopupNotEnoughGold");
    EXPECT_TRUE(TextOf("PopupNotEnoughGold/txtHint").starts_with("You need 200 more gold."));
    EXPECT_FALSE(Sees("PopupNotEnoughGold/btnPlay")) << "no level waits under a town";
    Tap("PopupNotEnoughGold/btnShop");
    // The screen is waited for as ShopIAP, while its button is found under ShopIap. The two
    // spellings are separate names and are not interchangeable.
    WaitForScreen("ShopIAP");
    Tap("ShopIap/btnBack");
    WaitForScreenGone("ShopIAP");
    // The shop opened over the town without closing it, so the manager still stands once the shop
    // is gone.
    EXPECT_NE(CityBuilderManager::Instance(), nullptr);
    EXPECT_FALSE(LayerRoot(ScreenLayer::Lobby).IsActive()) << "the town stays in view";
    // The wallet's plus leads there too, as the lobby's does.
    Tap("moreGoldObj");
    WaitForScreen("ShopIAP");
    Tap("ShopIap/btnBack");
    WaitForScreenGone("ShopIAP");
    EXPECT_NE(CityBuilderManager::Instance(), nullptr);
}

TEST_F(CitySceneTest, ADragPansTheCameraWithinTheTownAndBuildsNothing) {
    // Set before the town is entered, so that no tutorial locks the camera or makes the first plot
    // free.
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    StartInLobby(20);
    Profile::AddGold(1000, "test");
    EnterMap(0);
    Wait(0.2);
    Shot("city_rest");
    // The ground stays under the finger, whichever way it goes.
    const Object& site = CityBuilderManager::Instance()->buildingPlots[1]->object;
    // Projects the site again on each call, since the camera moves between calls while the site
    // does not.
    const auto onScreen = [&] { return Vec2(Camera::Main()->WorldToScreen(site.Position())); };
    // Ten steps each, 40 by -60 and then -50 by 70 pixels. The drags must stay short enough to
    // meet no camera bound, because there the ground would slip from under the finger and the half
    // pixel of tolerance would not hold.
    for (const Vec2 step : {Vec2(4, -6), Vec2(-5, 7)}) {
        const Vec2 from = onScreen();
        Do(fmt::format("touch 0 began {} {}", from.x, from.y));
        for (int i = 1; i <= 10; ++i)
            Do(fmt::format("touch 0 moved {} {}", from.x + step.x * i, from.y + step.y * i));
        Do(fmt::format("touch 0 ended {} {}", from.x + step.x * 10, from.y + step.y * 10));
        EXPECT_NEAR(onScreen().x, from.x + step.x * 10, 0.5);
        EXPECT_NEAR(onScreen().y, from.y + step.y * 10, 0.5);
    }
    const Json start = Do("city")["camera"];
    const Json plot = Plot(1);
    Do(fmt::format("touch 0 began {} {}", plot["x"].Double(), plot["y"].Double()));
    // Goes 2400 pixels along both axes, far more than the 540 by 960 screen, so the camera ends up
    // against its bounds.
    for (int step = 1; step <= 40; ++step) {
        Do(fmt::format("touch 0 moved {} {}", plot["x"].Double() + step * 60,
                       plot["y"].Double() + step * 60));
    }
    // The finger now rests for a second after its drag, long enough to build if a drag did not
    // rule that out for the rest of the touch.
    Wait(1);
    const Json moved = Do("city")["camera"];
    Do("touch 0 ended 500 900");
    EXPECT_EQ(Paid(1), 0) << "a finger that dragged never builds";
    EXPECT_LT(moved[0].Double(), start[0].Double()) << "dragging right brings the town's left into view";
    EXPECT_GT(moved[2].Double(), start[2].Double()) << "and dragging down brings its far side";
    // Far beyond the bounds, it stays on them.
    Do("touch 0 began 10 300");
    // Swings between x 10 and x 510. The last step is number 39, which is odd, so the final move
    // goes right and pushes against the bound reached above. The x must then be exactly the same,
    // without drift.
    for (int step = 0; step < 40; ++step) Do(fmt::format("touch 0 moved {} 300", 10 + (step % 2) * 500));
    Do("touch 0 ended 10 300");
    EXPECT_EQ(Do("city")["camera"][0].Double(), moved[0].Double());
    EXPECT_EQ(Profile::GetGold(), 1000);
}

/// Whether a press there lands on a widget rather than on the town.
bool OnInterface(Vec2 screen) {
    const Object* hit = engine::HitTest(engine::ScreenToCanvas(screen));
    // Hitting nothing, or something in the Interactor layer, counts as pressing the town.
    return hit && !hit->IsInside(LayerRoot(ScreenLayer::Interactor));
}

TEST_F(CitySceneTest, APressOnAPlotsLabelOrOnItsSitePaysThatPlotInEveryTownAtEveryPan) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    StartInLobby(20);
    // Enough gold that the wallet does not run dry, which would look like a press that failed to
    // pay.
    Profile::AddGold(1'000'000, "test");
    // With nothing built, and with every other building standing in front of or beside the sites left.
    for (const int built : {-1, 1}) {
        for (int map = 0; map < 3; ++map) {
            const CityBuilderMap& town = CityMaps::Get().maps[map];
            std::vector<int> paid;
            for (size_t i = 0; i < town.plots.size(); ++i)
                paid.push_back(static_cast<int>(i % 2) == built ? town.plots[i].cost : 0);
            // Must come before the town is entered, because the town reads its save on the way in.
            CityMapSave::WritePaid(town, paid);
            EnterMap(map);
            Wait(0.2);
            CityBuilderCamera& rig = *CityBuilderManager::Instance()->cityBuilderCamera;
            const Vec3 rest = rig.cam->Position();
            const Vec2 low = rig.rig.lowLimit, high = rig.rig.highLimit;
            int presses = 0;
            // The resting view and the four corners of the camera's bounds. Each pair is x and z,
            // and the height stays that of the resting view.
            for (const Vec2 pan :
                 {Vec2(rest.x, rest.z), low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
                rig.MoveTo({pan.x, rest.y, pan.y});
                // Two frames let the scene follow the new camera position before any press point
                // is read.
                Wait(2.0 / 60);
                for (const Ref<BuildingPlot>& plot : CityBuilderManager::Instance()->buildingPlots) {
                    // A finished plot takes no more gold, so pressing it could not raise its
                    // amount. The state is looked up by the plot's own index.
                    if (CityBuilderManager::Instance()->state->buildingPlots[plot->index].finished())
                        continue;
                    const Vec3 site =
                        Camera::Main()->WorldToScreen(plot->object.Position() + Vec3(0, 0.25f, 0));
                    const bool labelShown = plot->labelContent->IsActive();
                    for (const auto& [where, what] : {std::pair{plot->PressPoint(*Camera::Main()), "label"},
                                                      std::pair{Vec2(site), "site"}}) {
                        // Leaves out points that a player could not press: a hidden label, a place
                        // off the 540 by 960 screen, or one under a widget.
                        if ((what == std::string_view("label") && !labelShown) || where.x < 0 ||
                            where.x > 540 || where.y < 0 || where.y > 960 || OnInterface(where))
                            continue;
                        // Read anew for each press, since payments add up from one pan to the
                        // next. All plots are recorded, so gold that goes to a neighbour shows as
                        // well.
                        std::vector<int> before;
                        for (int i = 0; i < static_cast<int>(paid.size()); ++i) before.push_back(Paid(i));
                        Do(fmt::format("touch 0 began {} {}", where.x, where.y));
                        Wait(0.15);
                        Do(fmt::format("touch 0 ended {} {}", where.x, where.y));
                        ++presses;
                        for (int i = 0; i < static_cast<int>(paid.size()); ++i) {
                            if (i == plot->index) {
                                EXPECT_GT(Paid(i), before[i])
                                    << "a press on the " << what << " of plot " << i << " of town " << map
                                    << " at " << pan.x << ", " << pan.y;
                            } else {
                                EXPECT_EQ(Paid(i), before[i])
                                    << "plot " << i << " paid for a press on the " << what << " of "
                                    << plot->index << " of town " << map << " at " << pan.x << ", " << pan.y;
                            }
                        }
                    }
                }
            }
            // Keeps the test from passing without testing: if the conditions above skipped nearly
            // all points, no expectation inside the loops would ever have run.
            EXPECT_GT(presses, static_cast<int>(paid.size())) << "most are in view at most pans";
            CityBuilderMapManager::Instance().ReturnToMenu();
            // Leaving takes time. The next save is written and the next town entered only after
            // this manager is gone and the lobby is back.
            WaitUntil([] { return CityBuilderManager::Instance() == nullptr; });
            WaitForLobby();
        }
    }
}

TEST_F(CitySceneTest, EachBuildingBurstsAsItStandsAndAFinishedTownIsCelebratedBeforeTheNextIsOffered) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    const CityBuilderMap& first = CityMaps::Get().maps[0];
    std::vector<int> paid;
    for (const CityPlotData& plot : first.plots) paid.push_back(plot.cost);
    // All plots but the first two are saved as paid, so building plot 0 leaves the town unfinished
    // and building plot 1 finishes it.
    paid[0] = paid[1] = 0;
    CityMapSave::WritePaid(first, paid);
    StartInLobby(20);
    Profile::AddGold(10'000, "test");
    EnterMap(0);
    Wait(0.2);
    CityBuilderManager& manager = *CityBuilderManager::Instance();
    // Looks the banner up through the manager each time, so it may be called only while this town
    // stands.
    const auto banner = [&] { return manager.UIControl->celebration->IsActiveInTree(); };

    Hold(0, 0, 3);
    EXPECT_TRUE(Plot(0)["finished"].Bool());
    Lift(0, 0);
    EXPECT_GT(manager.buildingPlots[0]->burst->Count(), 0) << "a building that stands throws its paper";
    EXPECT_FALSE(banner()) << "while the town is not finished";

    // The last one: the camera goes back over the whole town, locked, and the notice waits.
    const Json rest = Do("city")["camera"];
    Do("touch 1 began 270 700");
    for (int step = 1; step <= 10; ++step)
        Do(fmt::format("touch 1 moved {} {}", 270 + step * 10, 700 + step * 20));
    Do("touch 1 ended 370 900");
    // Without a pan away from the resting view, the later check that the camera returned to it
    // would prove nothing.
    ASSERT_NE(Do("city")["camera"], rest);
    Hold(0, 1, 3.2);
    Lift(0, 1);
    ASSERT_TRUE(Plot(1)["finished"].Bool());
    EXPECT_TRUE(banner());
    EXPECT_TRUE(Do("city")["busy"].Bool());
    EXPECT_FALSE(Screens().MapUnlockAnnouncement->IsShow()) << "the finished town is seen first";
    // The camera has this long to travel back, and must then stand exactly where it rested before
    // the drag.
    Wait(kTownViewSeconds);
    EXPECT_EQ(Do("city")["camera"], rest);
    WaitForScreen("MapUnlockAnnouncement", kTownCelebrationSeconds + 0.5);
    EXPECT_FALSE(banner());
    EXPECT_FALSE(Do("city")["busy"].Bool());
}

TEST_F(CitySceneTest, ATownLeftDuringItsCelebrationStillOffersTheNextOneUnlessItIsEnteredAlready) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    StartInLobby(20);
    Profile::AddGold(1000, "test");
    const CityBuilderMap& first = CityMaps::Get().maps[0];
    // The first round leaves for the lobby during the celebration, and the second goes straight
    // into the next town.
    for (const bool intoTheNext : {false, true}) {
        std::vector<int> paid;
        for (const CityPlotData& plot : first.plots) paid.push_back(plot.cost);
        paid[0] = 0;
        CityMapSave::WritePaid(first, paid);
        // Both rounds must begin with no save for the next town, and the first round may have left
        // one.
        Preferences::DeleteKey(CityMaps::Get().maps[1].saveName());
        EnterMap(0);
        Wait(0.2);
        Hold(0, 0, 3);
        Lift(0, 0);
        ASSERT_TRUE(Plot(0)["finished"].Bool());
        // The celebration has to be running when the town is left, or neither round tests what it
        // is meant to.
        ASSERT_TRUE(CityBuilderManager::Instance()->UIControl->celebration->IsActiveInTree());
        if (!intoTheNext) {
            Tap("BuildingUIControl/backButton");
            WaitUntil([] { return CityBuilderManager::Instance() == nullptr; });
            WaitForLobby();
            WaitForScreen("MapUnlockAnnouncement");
            EXPECT_EQ(Screens().MapUnlockAnnouncement->mapIndex, 1);
            EXPECT_TRUE(Screens().MapSelectUI->Model().elements[1].unlocked);
            // Closed here so that the second round does not start with the announcement still up,
            // which would fail its check that none is shown.
            Tap("MapUnlockAnnouncement/closeBtn");
            WaitForScreenGone("MapUnlockAnnouncement");
            continue;
        }
        EnterMap(1);
        // Waits past the full length of the celebration, so an announcement that was merely late
        // would have appeared by now.
        Wait(CityTutorial::kStartDelay + kTownCelebrationSeconds);
        EXPECT_FALSE(Screens().MapUnlockAnnouncement->IsShow()) << "the town offered is the one entered";
        EXPECT_EQ(Do("city")["map"].Int(), 1);
    }
}

TEST_F(CitySceneTest, AFinishedMapOpensTheNextAndLeavingBringsTheLobbyBackWithItsCamera) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    const CityBuilderMap& first = CityMaps::Get().maps[0];
    std::vector<int> paid;
    for (const CityPlotData& plot : first.plots) paid.push_back(plot.cost);
    CityMapSave::WritePaid(first, paid);
    StartInLobby(20);
    CameraController& lobbyCamera = *GameManager::Instance()->MainCamera();
    // Copied before the town is entered, as the value the lobby's view must match exactly on
    // return.
    const Vec3 lobbyView = lobbyCamera.PerspectiveVCam.object.Position();
    EnterMap(0);
    Wait(0.5);
    EXPECT_FALSE(lobbyCamera.IsEnabled());
    EXPECT_NE(Camera::Main(), &lobbyCamera.Camera()) << "the town is seen through its own camera";
    Shot("city_finished");
    EXPECT_TRUE(CityMaps::Get().IsUnlocked(1));

    CityBuilderMapManager::Instance().ReturnToMenu();
    WaitUntil([] { return CityBuilderManager::Instance() == nullptr; });
    WaitForLobby();
    EXPECT_TRUE(lobbyCamera.IsEnabled());
    EXPECT_EQ(Camera::Main(), &lobbyCamera.Camera());
    EXPECT_EQ(lobbyCamera.PerspectiveVCam.object.Position(), lobbyView);
    // The recorded view is cleared once it has been given back.
    EXPECT_FALSE(CityMaps::Get().lastCam.recorded());
}

TEST_F(CitySceneTest, PricePillsStandApartAndABarShowsOnlyOnceAPlotIsPaidInto) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    CityMapSave::Unlock(CityMaps::Get().maps[1]);
    CityMapSave::Unlock(CityMaps::Get().maps[2]);
    StartInLobby(20);
    Profile::AddGold(1000 - Profile::GetGold(), "test");
    // Strict comparisons, so pills that share an edge count as standing apart.
    const auto overlap = [](const Bounds2& a, const Bounds2& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    for (const platform::ScreenSize size : {platform::ScreenSize{540, 960}, platform::ScreenSize{1200, 1600},
                                            platform::ScreenSize{1080, 2400}}) {
        // Changed while in the lobby, so each town is entered at the size it is tested at.
        platform::SetScreenSize(size);
        for (int map = 0; map < 3; ++map) {
            EnterMap(map);
            Wait(0.2);
            std::vector<Bounds2> pills;
            for (const Ref<BuildingPlot>& plot : CityBuilderManager::Instance()->buildingPlots) {
                ASSERT_TRUE(plot->label->IsShown());
                EXPECT_FALSE(plot->progressDisplay->object.IsActive()) << "nothing is paid yet";
                pills.push_back(Rect::Find(*plot->labelContent->Find("price"))->CanvasBounds());
            }
            const std::vector<Ref<BuildingPlot>>& plots = CityBuilderManager::Instance()->buildingPlots;
            for (size_t i = 0; i < pills.size(); ++i) {
                // Overlap is the same both ways, so each pair is tested once: four pills give six
                // pairs.
                for (size_t j = i + 1; j < pills.size(); ++j) {
                    EXPECT_FALSE(overlap(pills[i], pills[j]))
                        << "plots " << i << " and " << j << " of town " << map << " at " << size.width;
                }
                // Nor does a pill stand on another plot's scaffolding.
                for (size_t j = 0; j < plots.size(); ++j) {
                    // This check depends on direction, so all ordered pairs are tested, twelve for
                    // four plots. A plot's own site is left out, as its pill may stand over it.
                    if (j == i) continue;
                    EXPECT_FALSE(CoversPill(*plots[j]->plot->Get<engine::MeshRenderer>(), pills[i]))
                        << "the pill of plot " << i << " on the site of " << j << " in town " << map << " at "
                        << size.width;
                }
            }
            CityBuilderMapManager::Instance().ReturnToMenu();
            WaitUntil([] { return CityBuilderManager::Instance() == nullptr; });
            WaitForLobby();
        }
    }
    // The holds below run at the usual size again.
    platform::SetScreenSize({540, 960});

    EnterMap(0);
    const Ref<BuildingPlot> held = CityBuilderManager::Instance()->buildingPlots[1];
    Hold(0, 1, 0.5);
    EXPECT_TRUE(held->progressDisplay->object.IsActive()) << "while it is being paid";
    Lift(0, 1);
    // A moment after the lift, so the bar is seen to stay because gold was paid and not because
    // the finger is still there.
    Wait(0.1);
    EXPECT_TRUE(held->progressDisplay->object.IsActive()) << "and after, part paid";
    EXPECT_FALSE(CityBuilderManager::Instance()->buildingPlots[2]->progressDisplay->object.IsActive());
}

TEST_F(CitySceneTest, TheLobbyMakesTheOpenTownsAheadSoThatEnteringOneReadsNothing) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    CityMapSave::Unlock(CityMaps::Get().maps[1]);
    StartInLobby(20);
    WaitUntil([] { return CityWarmUp::Get().IsReady(0) && CityWarmUp::Get().IsReady(1); }, 3);
    EXPECT_FALSE(CityWarmUp::Get().IsReady(2)) << "a locked town is left for later";
    // A town entered before its pieces are made is entered once they are.
    CityMapSave::Unlock(CityMaps::Get().maps[2]);
    // Entered right after being unlocked, with no wait in between, so the lobby has had no time to
    // make this town's pieces ahead.
    EnterMap(2);
    EXPECT_TRUE(CityWarmUp::Get().IsReady(2));
    EXPECT_EQ(Do("city")["map"].Int(), 2);
}

TEST_F(CitySceneTest, GoingInAndOutLeavesNothingBehind) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    StartInLobby(20);
    Json after;
    for (int visit = 0; visit < 6; ++visit) {
        EnterMap(0);
        Wait(1);
        CityBuilderMapManager::Instance().ReturnToMenu();
        WaitUntil([] { return CityBuilderManager::Instance() == nullptr; });
        WaitForLobby();
        // Gives whatever ends with the town a second to finish before the counts are taken.
        Wait(1);
        const Json stats = Do("stats");
        // The second visit is the baseline, so that things made once and kept for later visits do
        // not count as left behind. Visits 2 to 5 must then match it exactly, where a leak of one
        // object per visit would show at visit 2.
        if (visit == 1) after = stats;
        if (visit < 2) continue;
        for (const char* count : {"objects", "tweens", "routines", "listeners", "bodies"}) {
            EXPECT_EQ(stats[count].Int(), after[count].Int()) << count << " after visit " << visit;
        }
    }
}

TEST_F(CitySceneTest, ATownsSceneryAndPeopleVaryFromOneVisitToTheNext) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    StartInLobby(20);
    // Which variant of each tree and which hat or hair shows, and each person's and prop's tint.
    const auto looks = [] {
        std::string seen;
        for (const RandomizeModel* variants : FindAll<RandomizeModel>()) {
            for (const Ref<Object>& model : variants->models) seen += model->IsActive() ? '1' : '0';
        }
        for (const RandomizeColor* tint : FindAll<RandomizeColor>()) {
            for (const Ref<MeshRenderer>& renderer : tint->targetMaterials)
                seen += renderer->material.GetColor(Material::kBaseColor).ToHex();
        }
        return seen;
    };
    EnterMap(0);
    Wait(0.5);
    const std::string first = looks();
    EXPECT_GE(FindAll<RandomizeModel>().size(), 10u) << "the trees and the people's heads";
    EXPECT_GE(FindAll<RandomizeColor>().size(), 12u) << "the trees and the people's clothes";
    CityBuilderMapManager::Instance().ReturnToMenu();
    WaitUntil([] { return CityBuilderManager::Instance() == nullptr; });
    WaitForLobby();
    EnterMap(0);
    Wait(0.5);
    // Equal length means the same number of variants and tints, so the difference below lies in
    // what was picked and not in how many pieces there are.
    EXPECT_EQ(looks().size(), first.size());
    EXPECT_NE(looks(), first);
}

TEST_F(CitySceneTest, ATownGoneBeforeItsFirstFrameLeavesItsSaveAlone) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    StartInLobby(20);
    const CityBuilderMap& town = CityMaps::Get().currentMap();
    std::vector<int> paid(town.plots.size(), 0);
    // An amount other than zero, so that a save overwritten with untouched state would show.
    paid[1] = 120;
    CityMapSave::WritePaid(town, paid);
    // As when the game is closed in the frame that made the town: it never read its save.
    {
        // The scene is made and closed with no wait in between, so no frame runs and the town does
        // not get to load its amounts.
        Scene scene("town");
        BuildCityMapScene(scene);
        ASSERT_NE(CityBuilderManager::Instance(), nullptr);
        scene.Close();
    }
    // A town that wrote its state on closing would have replaced the 120 with 0 here.
    EXPECT_EQ(CityMapSave::ReadPaid(town), paid);
    Wait(0.5);
    EXPECT_TRUE(Do("state")["screens"].Items().front() == Json("UiMainLobby"));
}

// Records what would be drawn now, without letting time pass. Two equal lists mean that nothing
// visible changed between the calls.
std::vector<DrawList::Command> Frame() {
    DrawList list;
    RecordFrame(list);
    return list.Commands();
}

TEST_F(CitySceneTest, ATownLeftAloneComesToRestAndATouchWakesItsPeople) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    StartInLobby(20);
    EnterMap(0);
    Wait(3);
    const auto walking = Frame();
    Wait(0.5);
    EXPECT_NE(Frame(), walking) << "people walk while the player plays";

    // No input is sent during this wait, since a touch would start the waking time afresh.
    Wait(Ambient::kSecondsAwake + 2);
    const auto resting = Frame();
    Wait(2);
    EXPECT_EQ(Frame(), resting) << "nothing moves, so nothing is drawn";

    Do("touch 0 began 270 900");
    Do("touch 0 ended 270 900");
    Wait(3);
    EXPECT_NE(Frame(), resting);
}

/// Degrees between where each moving part of a person is and where it stands in the first pose of `clip`.
float WorstStraying(Object& person, std::string_view clip) {
    Object& standing = InstantiateModel(*Model::Load("city/person"), ActiveScene(), "standing");
    // No time passes between starting the clip and reading the parts, which keeps the copy in the
    // first pose.
    standing.Get<Animator>()->Play(clip);
    float worst = 0;
    for (const char* part : {"hips", "body", "head", "legLeft", "legRight", "armLeft", "armRight"}) {
        const Quat is = FindPart(person, part)->LocalRotation();
        const Quat shouldBe = FindPart(standing, part)->LocalRotation();
        worst = std::max(worst, glm::degrees(glm::angle(glm::inverse(shouldBe) * is)));
        worst = std::max(worst, 100 * glm::distance(FindPart(person, part)->LocalPosition(),
                                                    FindPart(standing, part)->LocalPosition()));
    }
    // The copy stands in the active scene, so it must go before the next frame is recorded or it
    // would change the picture being compared.
    standing.Destroy();
    return worst;
}

TEST_F(CitySceneTest, PeopleComingToRestEaseOutOfTheirStrideIntoStandingAndWalkOnWhenTouched) {
    Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    StartInLobby(20);
    EnterMap(0);
    // Plain pointers to people of this town, valid only as long as it stays open.
    const std::vector<CityBuilderNPC*> people = FindAll<CityBuilderNPC>();
    ASSERT_GE(people.size(), 6u);
    const auto walkers = [&] {
        return std::ranges::count_if(
            people, [](CityBuilderNPC* person) { return person->animator->CurrentClip() == "walk"; });
    };

    // Stops as the rest begins, before anyone has had time to settle, so that strides are still
    // caught half way.
    WaitUntil([] { return Ambient::IsResting(); });
    float midStride = 0;
    for (CityBuilderNPC* person : people) {
        // Each person is measured against the start of the clip now playing. One large deviation
        // is enough, since not everybody has to be walking at that moment.
        midStride = std::max(midStride, WorstStraying(person->object, person->animator->CurrentClip()));
    }
    EXPECT_GT(midStride, 5) << "someone was walking as the town came to rest, and eases out of it";

    // The time allowed for easing into the standing pose. After it, each person must be idle and
    // within the limit.
    Wait(1);
    const auto resting = Frame();
    for (CityBuilderNPC* person : people) {
        const std::string_view clip = person->animator->CurrentClip();
        EXPECT_TRUE(clip.starts_with("idle")) << person->object.name << " is in " << clip;
        EXPECT_LT(WorstStraying(person->object, clip), 0.5f) << person->object.name << " stands as idle";
    }
    Wait(2);
    EXPECT_TRUE(Frame() == resting) << "a town at rest draws no frame";

    Do("touch 0 began 270 900");
    Do("touch 0 ended 270 900");
    // Waking does not mean walking at once, so the test waits for the first walker before
    // comparing pictures.
    WaitUntil([&] { return walkers() > 0; }, 6);
    Wait(0.3);
    EXPECT_TRUE(Frame() != resting) << "they walk on";
}

TEST_F(CitySceneTest, PeopleGiveUpTargetsTheyCannotReachAndKeepWalkingForMinutes) {
    StartInLobby(20);
    platform::Preferences::SetInt(CityMapSave::kTutorialKey, 1);
    EnterMap(0);
    const std::vector<CityBuilderNPC*> people = FindAll<CityBuilderNPC>();
    // The snapshot lists as many people as were found in the scene, so the loops below can use one
    // index range for it.
    ASSERT_EQ(Do("city")["people"].Size(), static_cast<int>(people.size()));
    ASSERT_GE(people.size(), 6u);
    // Out in the air beyond the island's rim, where no path goes.
    constexpr Vec3 kBeyond{0, 0, -16};
    // Set directly on the walker, so that the first person starts with a target no route can
    // reach.
    people[0]->walker.currentDestination = kBeyond;
    // Each round is 30 samples two seconds apart, which makes one minute. The record starts empty
    // every round, so someone who walks at first and then stops for good is caught in a later one.
    for (int minute = 0; minute < 3; ++minute) {
        std::vector<bool> walked(people.size(), false);
        for (int sample = 0; sample < 30; ++sample) {
            // A pointer that moves now and then keeps the town awake, as a player does.
            Do(fmt::format("move {} 500", 100 + 10 * (sample % 2)));
            Wait(2);
            const Json seen = Do("city")["people"];
            for (size_t i = 0; i < people.size(); ++i) {
                // Walking in a single sample is enough for the minute, as people also stand idle
                // between walks.
                walked[i] = walked[i] || seen[static_cast<int>(i)]["walking"].Bool();
                const Json where = seen[static_cast<int>(i)];
                EXPECT_TRUE(where["x"].Double() >= 0 && where["x"].Double() <= 540)
                    << "person " << i << " shows";
            }
        }
        for (size_t i = 0; i < people.size(); ++i)
            EXPECT_TRUE(walked[i]) << "person " << i << ", minute " << minute;
    }
    // Any other destination will do: it shows that the walker chose again and did not keep trying
    // for the point beyond the rim.
    EXPECT_NE(people[0]->walker.currentDestination, kBeyond) << "the unreachable target was given up";
}

} // namespace
} // namespace game
