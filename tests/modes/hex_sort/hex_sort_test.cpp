/*
 * Plays the hexagon sorting mode through the whole game, by tapping buttons and pixels as a player
 * would. Most tests describe a board as one row of letters, holes above and screws below, and Open
 * puts it in place of level 401 before loading it. Moves are then checked by reading the board
 * back as a string, where a dot is an empty hole. The last test uses the calendar's own level and
 * follows it from the lobby to the payment.
 */
#include "app/scenes.h"
#include "core/events/event_broker.h"
#include "core/rewards/reward_types.h"
#include "core/statistics/statistic.h"
#include "drive/solver.h"
#include "drive/sort_view.h"
#include "engine/render/camera.h"
#include "modes/hex_sort/dc_hex_sort_hole.h"
#include "modes/hex_sort/dc_hex_sort_manager.h"
#include "modes/hex_sort/dc_hex_sort_timer.h"
#include "modes/hex_sort/hex_level.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/boosters/skill_manager.h"
#include "puzzle/level/layout.h"
#include "support/journey.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Json OneRow(std::string_view holes, std::string_view screws) {
    // The doubled braces are how fmt writes a single one. The solution stays empty because these
    // tests make their own moves.
    return Json::Parse(
        fmt::format(R"({{"mode":"hexSort","holes":["{}"],"screws":["{}"],"solution":[]}})", holes, screws));
}

TEST(HexLevelFile, IsRefusedWithTheReason) {
    // Each case is holes, screws and a piece of the expected reason. The fourth has no empty hole,
    // the fifth two green screws for one green hole, and in the last both screws are already home.
    const std::array<const char*, 3> cases[] = {
        {"r g b", "g r", "shape"},        {"rg b", "gr .", "off the grid"},
        {"r x b", "r . b", "'x'"},        {"r g b", "g r b", "exactly one"},
        {"r g b", "g g .", "more green"}, {"r g b", "r g .", "nothing to sort"}};
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ParseHexLevel(OneRow(fault[0], fault[1])); },
                    ThrowsMessage<ContentError>(HasSubstr(fault[2])));
    }
}

class HexSortTest : public JourneyTest {
protected:
    static DCHexSortManager& Board() { return *DCHexSortManager::Instance(); }
    static float TimeLeft() { return DCHexSortTimer::Instance()->TimeLeft(); }

    /// As a player who has been taught the mode and its boosters.
    void Open(std::string_view holes, std::string_view screws) {
        // These mark the lessons as seen, so none of them covers the board.
        for (const char* key :
             {"FirstChainSort", "tut_booster_interactDaily_Swap", "tut_booster_interactDaily_LightBulb"})
            Preferences::SetInt(key, 1);
        StartInLobby(22);
        // The function owns the parsed board, so it can build it again on each later load. Scenes
        // other than Level401 are built as usual.
        SetSceneCatalogue([file = OneRow(holes, screws)](Scene& scene) {
            scene.Key() == "Level401" ? BuildLevelScene(scene, file) : BuildCatalogueScene(scene);
        });
        Reopen();
    }

    void Reopen() {
        Manager().SetGameMode(GameMode::Daily);
        Manager().SetIsAutoStart(true);
        Manager().LoadStage({{401}}, false);
        WaitForPlay();
        Wait(1);
    }

    void Touch(int hole) { Game().Tap(HexHolePixel(hole)); }
    void Move(int from, int to) {
        Touch(from);
        Touch(to);
        // The wait lets the screw land. Touch alone doesn't wait, which the quick presses below
        // make use of.
        Wait(0.7);
    }

    /// The screws' initials. It also holds the board's count to what the holes say.
    static std::string Screws() {
        std::string row;
        int completed = 0;
        for (const DCHexSortHole* hole : Board().holes) {
            // The matching holes are counted afresh on every call and compared with the running
            // count, so each look at the row also checks that count.
            completed += hole->IsScrewSameColor();
            row += hole->currentScrew ? std::ranges::find(layout::kScrewColors, hole->currentScrew->color,
                                                          &layout::NamedColor::color)
                                            ->name[0]
                                      : '.';
        }
        EXPECT_EQ(Board().completedCount, completed);
        return row;
    }
};

TEST_F(HexSortTest, QuickPressesNeitherLoseAScrewNorCountOneTwice) {
    Open("r g b y", "r b g .");
    const Vec2 background = HexHolePixel(0) + Vec2(0, 200);
    // The corner is measured by the distance between two neighbouring holes. At 0.49 of it the tap
    // is near the edge but still nearer to hole 0 than halfway to a neighbour.
    const Vec2 corner = HexHolePixel(0) - Vec2(0, 0.49f * (HexHolePixel(1).x - HexHolePixel(0).x));
    // Each way must put the lifted screw back. If it were still held, touching the empty hole 3
    // would move it there and the row would read ".bgr".
    for (Vec2 wayBack : {HexHolePixel(0), corner, background}) {
        Touch(0);
        EXPECT_EQ(Screws(), ".bg.");
        Game().Tap(wayBack);
        Touch(3);
        Game().Tap(background);
        EXPECT_EQ(Screws(), "rbg.");
    }
    // The red screw goes back when the blue one is lifted, and blue then flies to hole 3: "rbg."
    // becomes "r.gb".
    Touch(0);
    Touch(1); // Another screw is lifted instead.
    Touch(3);
    Touch(2); // Refused while that one flies.
    Wait(1);
    EXPECT_EQ(Screws(), "r.gb");

    expectsErrors = true;
    // Moved off its hole, the screw can still be hit at its own pixel, but no hole lies behind it.
    Board().holes[0]->currentScrew->object.SetPosition(Board().object.Position() + Vec3(0, 1, -1));
    Game().Tap(Vec2(Camera::Main()->WorldToScreen(Board().holes[0]->currentScrew->object.Position())));
    Touch(1);
    EXPECT_EQ(Screws(), "r.gb") << "a screw with no hole behind it is not lifted";
}

TEST_F(HexSortTest, SwapTakesTheShortestCycleAndIsSpentWithoutOne) {
    Open("r g b y o c p", "g b r o y . c");
    SkillManager::SetSkillTurn(Booster::Daily_Swap, 3);
    // Holes 3 and 4 only need each other's screw, so that pair goes first. Holes 0 to 2 form the
    // cycle of three and go second. The third use finds no cycle, since c just needs the empty
    // hole, and spends its turn all the same.
    for (const char* after : {"gbryo.c", "rgbyo.c", "rgbyo.c"}) {
        // Only the last of the three turns is expected to report an error.
        expectsErrors = SkillManager::GetSkillTurn(Booster::Daily_Swap) == 1;
        Tap("Daily_Swap/btnBooster");
        Wait(1);
        EXPECT_EQ(Screws(), after);
    }
    EXPECT_EQ(SkillManager::GetSkillTurn(Booster::Daily_Swap), 0);
    EXPECT_THAT(expectedErrors, testing::ElementsAre("No Screw can Swap"));
    // This brings c home. The level is won although the p hole stays empty, as there is no screw
    // for it.
    Move(6, 5);
    EXPECT_EQ(LevelManager::Instance()->Result(), LevelResult::Win);
}

TEST_F(HexSortTest, TheLightBulbFillsOneHoleUntilItRunsOutOrALevelLoads) {
    Open("r g b y o c", ". r g b y o");
    SkillManager::SetSkillTurn(Booster::Daily_LightBulb, 2);
    const auto canSwap = [] { return FindButton("Daily_Swap/btnBooster").value_or(UiItem{}).enabled; };
    Tap("Daily_LightBulb/btnBooster");
    // Red goes home and leaves hole 1 empty, and the bulb then brings green over from hole 2:
    // ".rgbyo" ends as "rg.byo".
    Move(1, 0);
    EXPECT_EQ(Screws(), "rg.byo");
    EXPECT_FALSE(canSwap());
    Shot("hex_light_bulb");
    Wait(10);
    // The bulb has run out by now, so blue goes home and nothing fills hole 3, though yellow is
    // next to it.
    Move(3, 2);
    EXPECT_EQ(Screws(), "rgb.yo");
    EXPECT_TRUE(canSwap());

    Tap("Daily_LightBulb/btnBooster");
    // The level is loaded again while the second bulb is lit. The same first move then leaves hole
    // 1 empty, so the bulb didn't outlive the load.
    Reopen();
    EXPECT_TRUE(canSwap());
    Move(1, 0);
    EXPECT_EQ(Screws(), "r.gbyo");
}

TEST_F(HexSortTest, TheLightBulbWithNoScrewForTheEmptiedHoleSaysSoAndMovesNothing) {
    Open("r g b y", "g . y b");
    SkillManager::SetSkillTurn(Booster::Daily_LightBulb, 1);
    Tap("Daily_LightBulb/btnBooster");
    expectsErrors = true;
    // Green goes home and empties hole 0, which wants red. The row has no red screw, so the bulb
    // has nothing to bring.
    Move(0, 1);
    Wait(1);
    EXPECT_EQ(Screws(), ".gyb");
    EXPECT_THAT(expectedErrors, testing::ElementsAre("Show Pop up No More"));
}

TEST_F(HexSortTest, TheClockLosesAndAReviveLeavesAMinuteToWin) {
    Open("r g", ". r");
    const float before = TimeLeft();
    EXPECT_NEAR(before, 239, 1);
    EventBroker::Instance()->EmitRewardIAP(TypeGift::TIME_BONUS);
    EXPECT_NEAR(TimeLeft(), before + 24, 0.01);
    SkillManager::SetSkillTurn(Booster::Revive_Gold, 1);
    // The screw is lifted and still held when the time runs out. That is why, after the revive,
    // one touch of hole 0 is enough to win.
    Touch(1);
    LoseByTimeOut();
    // The lost round leaves the time at 0; it is the win that records it.
    EXPECT_EQ(Statistic::GetField(Statistic::Time), 0);
    Tap("btnRevive");
    Tap("btnUse");
    WaitForPlay();
    EXPECT_NEAR(TimeLeft(), 60, 1);
    Wait(1);
    Touch(0);
    Wait(0.5);
    EXPECT_EQ(LevelManager::Instance()->Result(), LevelResult::Win);
    EXPECT_NEAR(Statistic::GetField(Statistic::Time), 205, 2);
}

TEST_F(HexSortTest, ACalendarDayCanBeLeftInMidMoveAndIsPaidOnceWhenWon) {
    StartInLobby(22);
    const auto playToday = [&] {
        // The button may already be on the screen, so the calendar is opened only when it is
        // missing.
        if (!FindButton("btnPlayToday")) Tap("btnTaskDailyChallenge");
        Wait(1);
        DismissPopups();
        Tap("btnPlayToday");
        WaitForPlay();
        Wait(1);
    };
    playToday();
    EXPECT_EQ(Manager().CurrentLevel(), 410);
    Shot("hex_tutorial");
    const float timeLeft = TimeLeft();
    Wait(2);
    EXPECT_EQ(TimeLeft(), timeLeft) << "the clock ran under the lesson";
    Tap("closeBtn");
    // The first hole of the solution is touched so that the level is left with a screw in the air.
    Touch(Board().solution[0]);
    Wait(0.3);
    Shot("hex_held");
    Tap("PauseButton");
    Tap("UIPauseIngame/btnHome");
    // The warning about lives doesn't have to appear, so it is confirmed only if it shows within a
    // second.
    if (Game().WaitUntil([] { return IsScreenShown("PopupLoseLives"); }, 1)) ConfirmQuit();
    WaitForLobby();
    ClearPopupsUntil();

    playToday();
    // The lesson was closed on the first visit and must not come back on the second.
    EXPECT_FALSE(Sees("closeBtn"));
    ASSERT_EQ(Solve(Game()), LevelResult::Win);
    Shot("hex_won");
    const int gold = Profile::GetGold();
    WaitForScreen("UIWinDailyChallenge");
    // The events so far are taken out and dropped, so the count below covers the claim alone.
    TakeEvents("analytics");
    // Many presses of the claim button must still pay once, which shows as a single "earn" event.
    TapRepeatedly("btnClaim");
    WaitForLobby();
    Wait(3);
    EXPECT_GT(Profile::GetGold(), gold);
    EXPECT_THAT(TakeEvents("analytics"), testing::Contains("earn").Times(1));
    // Winning a calendar day leaves the player's own stage where it was.
    EXPECT_EQ(StageData::DisplayStage(), 22);
}

} // namespace
} // namespace game
