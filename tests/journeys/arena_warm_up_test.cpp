#include <gtest/gtest.h>

#include "engine/navigation/nav_surface.h"
#include "modes/character/arena/arena_room.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/arena_warm_up.h"
#include "modes/character/round/btn_arena.h"
#include "modes/character/round/character_round.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

class ArenaWarmUpTest : public JourneyTest {
protected:
    static bool IsInRound() { return CharacterRound::Instance() && !IsLoading(); }
    static bool IsWhole() {
        return CharacterRound::Instance()->Arena().object.Get<NavMeshSurface>()->IsBuilt();
    }
};

// The lobby makes the next arena while it waits, so that the load after the tap makes nothing of it, and the
// room is whole in its first frame.
TEST_F(ArenaWarmUpTest, TheLobbyMakesTheNextArenaAheadAndItsLoadMakesNothingOfIt) {
    StartInLobby(31);
    const int level = ArenaList::Get().LevelAfter(ArenaList::Won());
    EXPECT_TRUE(ArenaWarmUp::Get().IsReady(level));
    const int made = ArenaRoom::PiecesMade();
    Tap("btnArena");
    WaitUntil([] { return CharacterRound::Instance() != nullptr; });
    EXPECT_TRUE(IsWhole());
    WaitUntil(IsInRound);
    EXPECT_EQ(Do("state")["level"].Int(), level);
    EXPECT_EQ(ArenaRoom::PiecesMade(), made);
}

// An arena tapped before it is made waits under the lobby while its pieces are made, a frame each, and then
// comes as a ready one does.
TEST_F(ArenaWarmUpTest, AnArenaTappedBeforeItIsMadeComesOnceItsPiecesAre) {
    StartInLobby(31);
    platform::Preferences::SetInt(ArenaList::kWonKey, 4);
    const int level = ArenaList::Get().LevelAfter(4);
    ASSERT_FALSE(ArenaWarmUp::Get().IsReady(level));
    const int made = ArenaRoom::PiecesMade();
    Tap("btnArena");
    EXPECT_TRUE(ArenaWarmUp::Get().IsStarting());
    EXPECT_EQ(CharacterRound::Instance(), nullptr);
    WaitUntil([] { return CharacterRound::Instance() != nullptr; });
    EXPECT_GT(ArenaRoom::PiecesMade(), made);
    EXPECT_TRUE(ArenaWarmUp::Get().IsReady(level));
    EXPECT_TRUE(IsWhole());
    WaitUntil(IsInRound);
    EXPECT_EQ(Do("state")["level"].Int(), level);
}

// The leaderboard's button to the next arena gets there too when that arena must be made first, while the
// board has gone and the last round still shows.
TEST_F(ArenaWarmUpTest, TheLeaderboardsNextArenaComesWhenItMustBeMadeFirst) {
    StartInLobby(31);
    Tap("btnArena");
    WaitUntil(IsInRound);
    ASSERT_EQ(Do("solve")["result"].String(), "Win");
    WaitForScreen("UiLeaderBoardEndgame");
    platform::Preferences::SetInt(ArenaList::kWonKey, 5);
    const int level = ArenaList::Get().LevelAfter(5);
    ASSERT_FALSE(ArenaWarmUp::Get().IsReady(level));
    Tap("btnNext");
    EXPECT_TRUE(ArenaWarmUp::Get().IsStarting());
    WaitUntil([this, level] { return IsInRound() && Do("state")["level"].Int() == level; });
    EXPECT_TRUE(IsWhole());
}

// A level begun while the arena waits for its pieces wins: the arena does not come over it.
TEST_F(ArenaWarmUpTest, ALevelBegunWhileTheArenaWaitsIsNotTakenOver) {
    StartInLobby(31);
    platform::Preferences::SetInt(ArenaList::kWonKey, 4);
    StartNextArena();
    ASSERT_TRUE(ArenaWarmUp::Get().IsStarting());
    Manager().StartCurrentLevel();
    Wait(2);
    EXPECT_FALSE(ArenaWarmUp::Get().IsStarting());
    EXPECT_EQ(CharacterRound::Instance(), nullptr);
    EXPECT_EQ(State(), GameState::IN_GAME);
}

} // namespace
} // namespace game
