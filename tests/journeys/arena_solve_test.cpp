#include <gtest/gtest.h>

#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/input/controls_hint.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/character_round.h"
#include "modes/character/round/role_card.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

/// At the stage the player is on: the arenas' unlock, and far past it where the figures run their fastest.
class ArenaSolveTest : public JourneyTest, public testing::WithParamInterface<int> {
protected:
    /// From the lobby's button to the next arena's role card.
    void EnterArena() {
        Tap("btnArena");
        WaitUntil([] {
            return CharacterRound::Instance() && CharacterRound::Instance()->Card().IsShown() &&
                   State() == GameState::SHOW_ROLE && !IsLoading();
        });
    }
    /// Past the card, by a tap as a player would.
    void BeginRound() {
        // A player who has played a round before: no controls hint holds this one.
        platform::Preferences::SetInt(ControlsHint::kShownKey, 1);
        Do("touch 5 began 270 480");
        Do("touch 5 ended 270 480");
        WaitUntil([] { return CharacterRound::Instance()->HasBegun() && State() == GameState::IN_GAME; }, 1);
    }
    /// Makes the first arena to survive the next one; returns its place among the arenas.
    static int NextIsToSurvive() {
        const std::vector<int>& levels = ArenaList::Get().levels;
        const auto survive = std::ranges::find_if(levels, [](int level) {
            return ParseArenaLayout(Json::Load(fmt::format("levels/Level{}.json", level))).goal ==
                   ArenaLayout::Goal::Survive;
        });
        if (survive == levels.end()) return -1;
        platform::Preferences::SetInt(ArenaList::kWonKey, static_cast<int>(survive - levels.begin()));
        return static_cast<int>(survive - levels.begin());
    }
    /// Into the next arena, solved from its role card on; returns the arena's answer at its end.
    Json PlayNextArena() {
        EnterArena();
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
        WaitForScreen("UiLeaderBoardEndgame");
        Tap("btnHome");
        WaitForLobby();
        ClearPopupsUntil();
    }
    // Round again from loopFrom.
    EXPECT_EQ(ArenaList::Get().LevelAfter(ArenaList::Won()), levels[ArenaList::Get().loopFrom]);
}

// A figure pressed against the player holds the start of the cone's rays inside its body; the blow lands on
// it all the same when it is in front, and not when it is behind.
TEST_F(ArenaSolveTest, TheTriggerStrikesAFigurePressedAgainstThePlayerInFront) {
    StartInLobby(31);
    EnterArena();
    BeginRound();
    CharacterRound& round = *CharacterRound::Instance();
    PlayerWithHealth& player = round.Arena().Player();
    player.SetCanDie(false);
    const Vec3 at = player.object.Position();
    const Vec3 ahead = player.object.Rotation() * Vec3(0, 0, 1);
    Character* front = nullptr;
    Character* back = nullptr;
    for (const auto& figure : round.Arena().Figures()) {
        Character* character = figure.character.Get();
        if (character == &player || !character->IsAlive()) continue;
        Character*& slot = !front ? front : back;
        if (slot) continue;
        slot = character;
        character->SetCanMove(false);
        character->object.SetPosition(at + ahead * (slot == front ? 0.2f : -0.2f));
    }
    ASSERT_TRUE(front && back);
    const int kills = round.Kills();
    Do("touch 2 began 450 700");
    Do("wait 0.2");
    Do("touch 2 ended 450 700");
    EXPECT_FALSE(front->IsAlive());
    EXPECT_TRUE(back->IsAlive());
    EXPECT_EQ(round.Kills(), kills + 1);
}

// In an arena to survive, the end of the time is a win for a player still standing.
TEST_F(ArenaSolveTest, ARoundToSurviveIsWonWhenTheTimeEndsWithThePlayerStanding) {
    const int survive = NextIsToSurvive();
    ASSERT_GE(survive, 0) << "no arena to survive";
    StartInLobby(31);
    EnterArena();
    // The card asks for what wins this round, not for a catch.
    std::vector<std::string> texts;
    for (const Json& item : Do("ui")["items"].Items()) texts.push_back(item["text"].String(""));
    EXPECT_NE(std::ranges::find(texts, "Stay standing until the time runs out!"), texts.end());
    EXPECT_EQ(std::ranges::find_if(
                  texts, [](const std::string& text) { return text.find("to catch") != std::string::npos; }),
              texts.end());
    CharacterRound::Instance()->Arena().Player().SetCanDie(false);
    BeginRound();
    WaitUntil([this] { return !Do("arena")["result"].IsNull(); }, 120);
    const Json end = Do("arena");
    EXPECT_EQ(end["result"].String(), "Win");
    EXPECT_EQ(end["timeLeft"].Double(), 0);
    EXPECT_EQ(ArenaList::Won(), survive + 1);
}

// With every hunter down nothing is left to stand against, so the round is won then, not waited out.
TEST_F(ArenaSolveTest, ARoundToSurviveIsWonOnceEveryHunterIsDown) {
    const int survive = NextIsToSurvive();
    ASSERT_GE(survive, 0) << "no arena to survive";
    StartInLobby(31);
    EnterArena();
    BeginRound();
    PlayerWithHealth& player = CharacterRound::Instance()->Arena().Player();
    std::vector<Character*> hunters;
    for (const auto& figure : CharacterRound::Instance()->Arena().Figures()) {
        Character* character = figure.character.Get();
        if (character && !character->IsPlayer()) hunters.push_back(character);
    }
    ASSERT_GE(hunters.size(), 2u);
    for (size_t index = 1; index < hunters.size(); ++index) player.Kill(*hunters[index]);
    Wait(0.5);
    EXPECT_TRUE(Do("arena")["result"].IsNull()) << "a hunter still stands";
    player.Kill(*hunters[0]);
    Wait(0.2);
    const Json end = Do("arena");
    EXPECT_EQ(end["result"].String(""), "Win");
    EXPECT_GT(end["timeLeft"].Double(), CharacterRound::Instance()->Layout().seconds / 2);
    EXPECT_EQ(ArenaList::Won(), survive + 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, ArenaSolveTest, testing::Values(31, 200));

} // namespace
} // namespace game
