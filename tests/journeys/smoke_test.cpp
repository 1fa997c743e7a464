/*
 * Starts the game, waits, and expects the state to report loading as over.
 */
#include "support/game_test.h"

namespace game {
namespace {

using Smoke = GameTest;

TEST_F(Smoke, BootsAndRuns) {
    Start();
    Wait(2);
    EXPECT_FALSE(Do("state")["loading"].Bool());
}

} // namespace
} // namespace game
