/*
 * Plays whole rounds and checks which sounds they raise, read from the recorded events.
 * JourneyTest drives the game by commands, EnterArena brings it from the lobby into a running
 * round, and Sounds takes what has been recorded since it was last called. That is why some calls
 * leave the result unused: they drop earlier sounds before the part that counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/input/controls_hint.h"
#include "modes/character/round/character_round.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

class RoundSoundsTest : public JourneyTest {
protected:
    void EnterArena() {
        // A player who has played a round before: no controls hint holds this one.
        platform::Preferences::SetInt(ControlsHint::kShownKey, 1);
        Tap("btnArena");
        WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    }
    /// The sounds since the last call, and how many of them have a name that starts so.
    std::vector<std::string> Sounds() { return TakeEvents("sound"); }
    // Matches only the start of a name: "win" does not count round_win, while "round_" counts both
    // round_win and round_lose.
    static long Count(const std::vector<std::string>& sounds, std::string_view prefix) {
        return std::ranges::count_if(sounds,
                                     [&](const std::string& name) { return name.starts_with(prefix); });
    }
    /// The player's own steps; the figures' are "step_far_".
    static long PlayerSteps(const std::vector<std::string>& sounds) {
        // Both kinds of step begin with "step_", so the far ones have to be taken off again.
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
    // 1.5 s at 3.5 m/s is 5.25 m, or about 6 steps of 0.8 m; the bounds leave room for starting
    // and stopping.
    const long steps = PlayerSteps(Sounds());
    // About 3.5 m/s for 1.5 s, a step every 0.8 m: paced by the walk, not by the frames.
    EXPECT_GE(steps, 4);
    EXPECT_LE(steps, 9);
    Wait(1);
    EXPECT_EQ(PlayerSteps(Sounds()), 0) << "and stops when the player does";

    EXPECT_EQ(Do("solve")["result"].String(), "Win");
    WaitForScreen("UiLeaderBoardEndgame");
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
    // Turned off before the earlier events are taken out, so that the ones read below were raised
    // with the setting off.
    SoundManager::Instance()->SettingFxSound(false);
    Do("events");
    WaitUntil([this] { return !Do("arena")["result"].IsNull(); }, 90);
    WaitForScreen("UiLeaderBoardEndgame");
    int bonks = 0;
    int swipes = 0;
    int losses = 0;
    for (const Json& event : Do("events")["events"].Items()) {
        if (event["service"].String() != "sound") continue;
        const std::string name = event["name"].String();
        bonks += name == "hit_bonk";
        swipes += name == "swing_paw";
        losses += name == "round_lose";
        // A silenced sound is still recorded, which is why the counts above work; it only has to
        // be muted or at volume 0.
        if (name == "hit_bonk" || name.starts_with("step_") || name == "round_lose") {
            const Json& params = event["params"];
            EXPECT_TRUE(params["muted"].Int() == 1 || params["volume"].Double() == 0) << event.Dump();
        }
    }
    EXPECT_EQ(bonks, 5) << "one for each of the player's hits";
    EXPECT_GE(swipes, 5) << "the bare-handed hunter's blows";
    EXPECT_EQ(losses, 1);
}

TEST_F(RoundSoundsTest, EachHitSoundsByWhatStruck) {
    StartInLobby(31);
    EnterArena();
    CharacterArena& arena = CharacterRound::Instance()->Arena();
    PlayerWithHealth& player = arena.Player();
    Character* hunter = nullptr;
    Character* target = nullptr;
    // Keeps the last figure of each kind; which one does not matter, since the test only needs one
    // hunter and one target.
    for (const CharacterArena::Figure& figure : arena.Figures()) {
        Character* character = figure.character.Get();
        if (character == &player) continue;
        (ArenaLayout::IsHunted(character->GetRole()) ? target : hunter) = character;
    }
    ASSERT_TRUE(hunter && target);
    Sounds();

    // The blows are dealt by direct calls with no wait between them, so each list has to hold
    // exactly one sound. The player is struck three times here, fewer than the five hits that lose
    // a round.
    hunter->Kill(player);
    EXPECT_THAT(Sounds(), testing::ElementsAre("hit_bonk"));
    player.Die(nullptr); // as a kill zone takes a hit
    EXPECT_THAT(Sounds(), testing::ElementsAre("zone_buzz"));
    player.Kill(*target);
    EXPECT_THAT(Sounds(), testing::ElementsAre("paint_splat"));
    player.Die(nullptr);
    EXPECT_THAT(Sounds(), testing::ElementsAre("zone_buzz")) << "a blow that came before is not this hit's";
}

} // namespace
} // namespace game
