/*
 * Builds small levels and plays them in the running game. A test makes a LevelFile with Fixture or
 * Grid and hands it to Play, which loads it as a scene. After that the helpers tap screws by their
 * index in the level, wait for the board to come to rest and read its state.
 */
#include "puzzle/board/board_fixture.h"

#include <sstream>

#include "core/statistics/statistic.h"
#include "core/wallet/profile.h"
#include "drive/board_view.h"
#include "engine/render/camera.h"
#include "puzzle/board/brox_interaction.h"
#include "puzzle/build/board_builder.h"
#include "puzzle/level/layout.h"
#include "screens/base/ui_canvas.h"

namespace game {
namespace {

// The first colour whose name begins with the letter wins. A letter given to Grid must therefore
// have a colour in the palette.
Color ColorOf(char initial) {
    return std::ranges::find(layout::kScrewColors, initial, [](const auto& entry) { return entry.name[0]; })
        ->color;
}

} // namespace

LevelFile BoardTest::Fixture(const std::string& name) {
    return ParseLevel(name, Json::Load("../fixtures/levels/" + name + ".json"));
}

LevelFile BoardTest::Grid(std::string_view screws, std::string_view blocks) {
    LevelFile level;
    level.plates.push_back({.outline = {{-1.2f, -1.2f}, {1.2f, -1.2f}, {1.2f, 0.6f}, {-1.2f, 0.6f}}});
    for (int i = 0; i < std::ssize(screws); ++i) {
        // Five screws to a row, 0.4 apart: index 6 is column 1 of row 1, at (-0.4, -0.4).
        level.screws.push_back({.position = Vec2(i % 5 - 2, -(i / 5)) * 0.4f, .color = ColorOf(screws[i])});
        level.solution.push_back(i);
    }
    std::istringstream words{std::string(blocks)};
    // The first letter gives the colour and the length gives the number of holes, so "bbb" is a
    // block of three.
    for (std::string word; words >> word;)
        level.blocks.push_back({ColorOf(word[0]), std::vector(word.size(), false)});
    return level;
}

void BoardTest::Play(const LevelFile& level) {
    if (!Game().HasStarted()) {
        Preferences::SetInt("FirstTime", 1);
        Start();
    }
    // The level is captured by value because the catalogue outlives this call and builds the scene
    // when the stage loads.
    SetSceneCatalogue([level](Scene& scene) { BuildBoard(scene, level); });
    // Screens left over from the previous level, such as a win or a loss, would lie over the new
    // board.
    for (UICanvas* screen : ShownScreens()) screen->Show(false);
    Manager().SetIsAutoStart(true);
    // As the first of two levels, so that a win neither ends the stage nor unlocks anything.
    Manager().LoadStage(Stage{.Levels = {1, 1}}, false);
    WaitForLevel();
    Wait(0.5);
}

void BoardTest::TapScrews(const std::vector<int>& indices) {
    // The position is looked up just before each tap, since a plate may have swung with its
    // screws.
    for (int index : indices) Game().Tap(Camera::Main()->WorldToScreen(ScrewAt(index).object.Position()));
}

void BoardTest::Take(const std::vector<int>& indices) {
    for (int index : indices) {
        TapScrews({index});
        // Checked before settling: an accepted screw counts as seated from the tap on, while it
        // still flies.
        EXPECT_TRUE(ScrewAt(index).IsScrewInBlock) << "screw " << index;
        Settle();
    }
}

void BoardTest::Settle() {
    WaitUntil([] { return !IsBoardMoving(); });
}

void BoardTest::Revive() {
    Profile::AddGold(10000, "test");
    Tap("btnRevive");
    // Both conditions are needed: the result must be taken back and the game must have left its
    // revive state.
    WaitUntil([] { return Result() != LevelResult::Lose && State() != GameState::REVIVE; });
    WaitForScreenGone("UiLose");
}

bool BoardTest::IsFree(int index) {
    return BroxInteraction::IsFree(ScrewAt(index));
}

int BoardTest::Held() {
    return DescribeBoard()["row"]["held"].Size();
}

ReasonLose BoardTest::Reason() {
    return static_cast<ReasonLose>(Statistic::GetField(Statistic::EndGame));
}

} // namespace game
