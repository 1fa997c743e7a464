#include <gtest/gtest.h>

#include "modes/character/round/character_round.h"
#include "support/journey.h"

namespace game {
namespace {

/// The banner and the piggy badge at the foot of the screen belong to the lobby and the puzzle: a town and
/// an arena fill the screen without them, and the lobby has its banner back after either.
class FootStripTest : public JourneyTest {
protected:
    bool SeesBanner() const { return Sees("Banner/txtTip"); }
};

TEST_F(FootStripTest, TownsAndArenasPutTheBannerAwayAndTheLobbyHasItBack) {
    StartInLobby(31);
    ASSERT_TRUE(SeesBanner());

    Tap("btnArena");
    WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    Wait(0.2);
    EXPECT_FALSE(SeesBanner());
    EXPECT_FALSE(Sees("LevelInfoDisplay/btnPiggyBank"));
    EXPECT_EQ(Do("solve")["result"].String(), "Win");
    WaitForScreen("UiLeaderBoardEndgame");
    EXPECT_FALSE(SeesBanner()) << "nor on the round's result";
    Tap("btnHome");
    WaitForLobby();
    ClearPopupsUntil();
    EXPECT_TRUE(SeesBanner());

    Tap("btnCity");
    WaitForScreen("MapSelectUI");
    Tap("MapSelectUI/selectBtn");
    WaitForScreen("BuildingUIControl");
    WaitUntil([this] { return !Do("state")["loading"].Bool(); });
    Wait(0.2);
    EXPECT_FALSE(SeesBanner());
    Tap("BuildingUIControl/backButton");
    WaitForLobby();
    ClearPopupsUntil();
    EXPECT_TRUE(SeesBanner());

    // A level of the puzzle keeps both.
    PressPlay();
    EXPECT_TRUE(SeesBanner());
    EXPECT_TRUE(Sees("LevelInfoDisplay/btnPiggyBank"));
}

} // namespace
} // namespace game
