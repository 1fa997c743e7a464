#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "drive/solver.h"
#include "support/game_test.h"

namespace game {
namespace {

class Campaign : public GameTest {
protected:
    /// Takes the cheapest way past whatever is on the screen, until a level waits for the player's taps.
    void GoOnToALevel() {
        constexpr std::string_view kWaysOn[] = {"btnSkip",  "btnCollectGold", "btnClaim",   "Claim",
                                                "btnClose", "btnNext",        "btnConfirm", "btnBack",
                                                "closeBtn", "btnHide"};
        constexpr double kLookSeconds = 0.5;
        constexpr int kMostLooks = 120;
        // A booster is introduced a few seconds into its level.
        constexpr int kCalmLooks = 8;
        int calmLooks = 0;
        for (int looks = 0; calmLooks < kCalmLooks; ++looks) {
            ASSERT_LT(looks, kMostLooks)
                << "stuck at level " << StageData::DisplayStage() << "; " << DescribeScreen();
            Wait(kLookSeconds);
            calmLooks = IsPlayable() ? calmLooks + 1 : 0;
            for (std::string_view name : kWaysOn) {
                if (const auto button = FindButton(name); button && button->enabled) {
                    Game().Tap(button->center);
                    calmLooks = 0;
                    break;
                }
            }
        }
    }

    static bool IsPlayable() {
        const GameManager& game = *GameManager::Instance();
        return !IsLoading() && game.CurrentGameState() == GameState::IN_GAME && !game.IsPause() &&
               LevelManager::Instance()->Result() == LevelResult::NotDecided;
    }
};

TEST_F(Campaign, IsWonByTapsFromAnEmptySaveIntoTheLoop) {
    constexpr int kLoopStart = 20; // the position of stage 21
    const std::vector<Stage> stages = StageTable::Load().campaigns[0].Stages;
    Start();
    for (int stage = 1; stage <= 52; ++stage) {
        for (int level : stages[stage <= 50 ? stage - 1 : stage - 51 + kLoopStart].Levels) {
            ASSERT_NO_FATAL_FAILURE(GoOnToALevel());
            ASSERT_EQ(StageData::DisplayStage(), stage);
            ASSERT_EQ(GameManager::Instance()->CurrentLevel(), level);
            ASSERT_EQ(Solve(Game()), LevelResult::Win) << "Level" << level;
        }
    }
}

} // namespace
} // namespace game
