#include "support/game_test.h"

namespace game {
namespace {

using Smoke = GameTest;

TEST_F(Smoke, AFirstLaunchGoesStraightIntoLevelOne) {
    Start();
    const Json state = Do("state");
    EXPECT_EQ(state["state"].String(), "IN_GAME");
    EXPECT_EQ(state["mode"].String(), "Campain");
    EXPECT_EQ(state["level"].Int(), 1);
    EXPECT_FALSE(state["loading"].Bool());
    EXPECT_EQ(Preferences::GetInt("PlayTimes"), 1);
    EXPECT_EQ(Preferences::GetInt("FirstTime"), 1);
    Game().Quit();
}

} // namespace
} // namespace game
