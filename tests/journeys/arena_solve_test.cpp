#include <gtest/gtest.h>

#include "modes/character/round/arena_list.h"
#include "modes/character/round/character_round.h"
#include "support/journey.h"

namespace game {
namespace {

/// At the stage the player is on: the arenas' unlock, and far past it where the figures run their fastest.
class ArenaSolveTest : public JourneyTest, public testing::WithParamInterface<int> {
protected:
    /// From the lobby's button into the next arena, solved; returns the arena's answer at its end.
    Json PlayNextArena() {
        Tap("btnArena");
        WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
        const Json result = Do("solve");
        Json end = Do("arena");
        end.Set("solved", result["result"]).Set("level", Do("state")["level"]);
        return end;
    }
};

// Every arena in the order the player meets them, each won by the bot's touches.
TEST_P(ArenaSolveTest, TheBotWinsEveryArenaInTurn) {
    const std::vector<int>& levels = ArenaList::Get().levels;
    StartInLobby(GetParam());
    for (size_t won = 0; won < levels.size(); ++won) {
        ASSERT_EQ(ArenaList::Won(), static_cast<int>(won));
        const Json end = PlayNextArena();
        EXPECT_EQ(end["level"].Int(), levels[won]);
        ASSERT_EQ(end["solved"].String(), "Win") << "Level" << levels[won] << ": " << end.Dump();
        WaitForScreen("UiWin");
        TakeGold();
        ClearPopupsUntil();
    }
    // Round again from loopFrom.
    EXPECT_EQ(ArenaList::Get().LevelAfter(ArenaList::Won()), levels[ArenaList::Get().loopFrom]);
}

INSTANTIATE_TEST_SUITE_P(Stages, ArenaSolveTest, testing::Values(31, 200));

} // namespace
} // namespace game
