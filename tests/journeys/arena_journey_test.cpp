#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "core/flow/stage_data.h"
#include "economy/lives/lives_helper.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/character_round.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

class ArenaJourneyTest : public JourneyTest {
protected:
    Json Arena() { return Do("arena"); }
    void EnterArena() {
        Tap("btnArena");
        // No notice covers a round; waiting seconds for one would leave the player standing among the
        // hunters.
        WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    }
};

TEST_F(ArenaJourneyTest, FromTheLobbyARoundIsWonByTouchAndTheLobbyComesBack) {
    StartInLobby(31);
    const int lives = LivesHelper::Lives();
    EnterArena();
    EXPECT_EQ(GameManager::Instance()->GameMode(), GameMode::Arena);
    const Json start = Arena();
    EXPECT_GT(start["player"]["health"].Int(), 0);
    EXPECT_TRUE(start["result"].IsNull());
    EXPECT_GT(start["timeLeft"].Double(), 80);
    EXPECT_EQ(start["figures"].Items().size(), 4u);
    Shot("arena_in_play");

    EXPECT_EQ(Do("solve")["result"].String(), "Win");
    const Json end = Arena();
    EXPECT_EQ(end["result"].String(), "Win");
    for (const Json& figure : end["figures"].Items()) {
        if (figure["role"].String() != "Bat") {
            EXPECT_FALSE(figure["alive"].Bool()) << figure.Dump();
        }
    }
    EXPECT_GT(end["player"]["kills"].Int(), 0);
    EXPECT_EQ(ArenaList::Won(), 1);
    EXPECT_EQ(LivesHelper::Lives(), lives);

    // The win is paid on its screen once, and home is the lobby that was left.
    WaitForScreen("UiWin");
    const int gold = Profile::GetGold();
    TakeGold();
    WaitForLobby();
    EXPECT_GT(Profile::GetGold(), gold);
    EXPECT_EQ(GameManager::Instance()->GameMode(), GameMode::Campain);
    EXPECT_EQ(StageData::DisplayStage(), 31);
    EXPECT_EQ(CharacterRound::Instance(), nullptr);
}

TEST_F(ArenaJourneyTest, APlayerWhoStandsStillIsHuntedDownAndLoses) {
    StartInLobby(31);
    EnterArena();
    WaitUntil([this] { return !Arena()["result"].IsNull(); }, 90);
    const Json end = Arena();
    EXPECT_EQ(end["result"].String(), "Lose");
    EXPECT_EQ(end["player"]["health"].Int(), 0);
    EXPECT_GT(end["timeLeft"].Double(), 0);
    EXPECT_EQ(ArenaList::Won(), 0);
}

TEST_F(ArenaJourneyTest, ARoundWhoseTargetsAreNotCaughtIsLostWhenTheTimeEnds) {
    StartInLobby(31);
    EnterArena();
    // Out of the hunters' reach, so that only the clock can end it.
    CharacterRound::Instance()->Arena().Player().SetCanDie(false);
    WaitUntil([this] { return !Arena()["result"].IsNull(); }, 120);
    const Json end = Arena();
    EXPECT_EQ(end["result"].String(), "Lose");
    EXPECT_EQ(end["timeLeft"].Double(), 0);
    EXPECT_GT(end["player"]["health"].Int(), 0);
    WaitForScreen("UiLose");
}

} // namespace
} // namespace game
