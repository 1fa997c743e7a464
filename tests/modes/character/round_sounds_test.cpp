#include <gtest/gtest.h>

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "modes/character/round/character_round.h"
#include "support/journey.h"

namespace game {
namespace {

class RoundSoundsTest : public JourneyTest {
protected:
    void EnterArena() {
        Tap("btnArena");
        WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    }
    /// The sounds since the last call, and how many of them have a name that starts so.
    std::vector<std::string> Sounds() { return TakeEvents("sound"); }
    static long Count(const std::vector<std::string>& sounds, std::string_view prefix) {
        return std::ranges::count_if(sounds,
                                     [&](const std::string& name) { return name.starts_with(prefix); });
    }
    /// The player's own steps; the figures' are "step_far_".
    static long PlayerSteps(const std::vector<std::string>& sounds) {
        return Count(sounds, "step_") - Count(sounds, "step_far_");
    }
};

TEST_F(RoundSoundsTest, ThePlayerIsHeardWalkingNotStandingAndTheWinIsHeardOnce) {
    StartInLobby(31);
    EnterArena();
    Sounds();
    Wait(1);
    EXPECT_EQ(PlayerSteps(Sounds()), 0) << "the player stands still";

    Do("keydown W");
    Wait(1.5);
    Do("keyup W");
    const long steps = PlayerSteps(Sounds());
    // About 3.5 m/s for 1.5 s, a step every 0.8 m: paced by the walk, not by the frames.
    EXPECT_GE(steps, 4);
    EXPECT_LE(steps, 9);
    Wait(1);
    EXPECT_EQ(PlayerSteps(Sounds()), 0) << "and stops when the player does";

    EXPECT_EQ(Do("solve")["result"].String(), "Win");
    WaitForScreen("UiWin");
    const std::vector<std::string> won = Sounds();
    EXPECT_GT(Count(won, "swing_hammer"), 0) << "the player's hammer";
    EXPECT_GT(Count(won, "paint_splat"), 0) << "a target falls";
    EXPECT_EQ(Count(won, "round_win"), 1);
    EXPECT_EQ(Count(won, "win"), 0) << "the campaign's fanfare is not the round's";
    Wait(2);
    EXPECT_EQ(Count(Sounds(), "round_"), 0);
}

TEST_F(RoundSoundsTest, AStruckPlayerIsHeardWithTheSoundSettingAndTheLossOnce) {
    StartInLobby(31);
    EnterArena();
    SoundManager::Instance()->SettingFxSound(false);
    Do("events");
    WaitUntil([this] { return !Do("arena")["result"].IsNull(); }, 90);
    WaitForScreen("UiLose");
    int bonks = 0;
    int losses = 0;
    for (const Json& event : Do("events")["events"].Items()) {
        if (event["service"].String() != "sound") continue;
        const std::string name = event["name"].String();
        bonks += name == "hit_bonk";
        losses += name == "round_lose";
        if (name == "hit_bonk" || name.starts_with("step_") || name == "round_lose") {
            const Json& params = event["params"];
            EXPECT_TRUE(params["muted"].Int() == 1 || params["volume"].Double() == 0) << event.Dump();
        }
    }
    EXPECT_EQ(bonks, 5) << "one for each of the player's hits";
    EXPECT_EQ(losses, 1);
}

} // namespace
} // namespace game
