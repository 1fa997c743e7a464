#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"
#include "modes/character/input/controls_hint.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/character_round.h"
#include "modes/character/round/role_card.h"
#include "modes/character/round/round_figures.h"
#include "modes/character/traps/trap.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

/// What the figures of a real round do, from its role card on.
class ArenaFiguresTest : public JourneyTest {
protected:
    /// Into the arena at this place of the list, past its role card by a tap.
    void Play(int place) {
        platform::Preferences::SetInt(ArenaList::kWonKey, place);
        // A player who has played a round before: no controls hint holds this one.
        platform::Preferences::SetInt(ControlsHint::kShownKey, 1);
        StartInLobby(31);
        Tap("btnArena");
        WaitUntil([] {
            return CharacterRound::Instance() && CharacterRound::Instance()->Card().IsShown() && !IsLoading();
        });
        Do("touch 5 began 270 480");
        Do("touch 5 ended 270 480");
        WaitUntil([] { return CharacterRound::Instance()->HasBegun() && State() == GameState::IN_GAME; }, 1);
    }
    /// The place in the list of the first arena with this goal; -1 for none.
    static int PlaceOf(ArenaLayout::Goal goal) {
        const std::vector<int>& levels = ArenaList::Get().levels;
        const auto place = std::ranges::find_if(levels, [goal](int level) {
            return ParseArenaLayout(Json::Load(fmt::format("levels/Level{}.json", level))).goal == goal;
        });
        return place == levels.end() ? -1 : static_cast<int>(place - levels.begin());
    }
    static CharacterRound& Round() { return *CharacterRound::Instance(); }
    static PlayerWithHealth& Player() { return Round().Arena().Player(); }
    /// The standing figures of one side, hunted or hunting.
    static std::vector<Character*> Figures(bool hunted) {
        std::vector<Character*> found;
        for (const auto& figure : Round().Arena().Figures()) {
            Character* character = figure.character.Get();
            if (character && !character->IsPlayer() && character->IsAlive() &&
                ArenaLayout::IsHunted(character->GetRole()) == hunted)
                found.push_back(character);
        }
        return found;
    }
    static void Hold(Character& figure, Vec3 at) {
        figure.SetCanMove(false);
        figure.object.SetPosition(at);
    }
};

float Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

class ArenaIdleTest : public ArenaFiguresTest, public testing::WithParamInterface<ArenaLayout::Goal> {};

// Nobody wins by leaving the screen alone: not by the clock in a round to catch, nor by standing it out in a
// round to survive, where the hunters search the room until they find the player.
TEST_P(ArenaIdleTest, APlayerWhoDoesNothingLoses) {
    const int place = PlaceOf(GetParam());
    ASSERT_GE(place, 0);
    Play(place);
    WaitUntil([this] { return !Do("arena")["result"].IsNull(); }, Round().Layout().seconds + 5);
    EXPECT_EQ(Do("arena")["result"].String(), "Lose") << "Level" << ArenaList::Get().levels[place];
    EXPECT_EQ(Round().Kills(), 0);
}

INSTANTIATE_TEST_SUITE_P(Goals, ArenaIdleTest,
                         testing::Values(ArenaLayout::Goal::CatchAll, ArenaLayout::Goal::Survive));

// In a round to survive the pack comes at a player who faces it together: one hunter holds the player's eye
// from beyond its reach while another comes in at its back.
TEST_F(ArenaFiguresTest, ToSurviveOneHunterHoldsThePlayersEyeWhileAnotherComesInBehind) {
    const int place = PlaceOf(ArenaLayout::Goal::Survive);
    ASSERT_GE(place, 0);
    Play(place);
    Player().SetCanDie(false);
    const float reach = Round().Arena().ConeOf(Player()).ViewDistance();
    bool pincered = false;
    for (int step = 0; step < 100 && !pincered; ++step) {
        Wait(0.1f);
        const Vec3 at = Player().object.Position();
        Vec3 facing = Player().object.Rotation() * Vec3(0, 0, 1);
        facing = glm::normalize(Vec3(facing.x, 0, facing.z));
        bool held = false;
        bool behind = false;
        for (const Character* hunter : Figures(false)) {
            const Vec3 there = hunter->object.Position();
            const Vec3 way = glm::normalize(Vec3(there.x - at.x, 0, there.z - at.z));
            const float apart = Flat(there, at);
            held = held || (glm::dot(way, facing) > 0.7f && apart > reach + 0.5f && apart < reach + 6);
            behind = behind || (glm::dot(way, facing) < 0 && apart < 2.5f);
        }
        pincered = held && behind;
    }
    EXPECT_TRUE(pincered) << "Level" << ArenaList::Get().levels[place];
}

/// A round to survive, its hunters set off, all held where they stand until a test lets them go.
class ArenaPackTest : public ArenaFiguresTest {
protected:
    void PlaySurvive() {
        const int place = PlaceOf(ArenaLayout::Goal::Survive);
        ASSERT_GE(place, 0);
        Play(place);
        Player().SetCanDie(false);
        for (Character* hunter : Figures(false)) hunter->SetCanMove(false);
        Wait(2.5f);
        reach = Round().Arena().ConeOf(Player()).ViewDistance();
    }
    /// The player, in the south room, faces along `way` (the whole round's camera turning with it).
    void Face(Vec3 at, Vec3 way) {
        Hold(Player(), at);
        Player().object.SetRotation(LookAlong(way));
        Wait(1.0f);
        Player().SetCanMove(true);
    }
    float reach = 0;
};

// A hunter of the pack that the player runs at from beyond its reach gives way before it, so that a player
// who rushes one draws itself on rather than meets it.
TEST_F(ArenaPackTest, AHunterThePlayerRunsAtGivesWay) {
    ASSERT_NO_FATAL_FAILURE(PlaySurvive());
    const std::vector<Character*> hunters = Figures(false);
    ASSERT_GE(hunters.size(), 2u);
    Character& rushed = *hunters[0];
    Character& partner = *hunters[2];
    Face({-4, 0, -6.5f}, {1, 0, 0});
    Hold(rushed, {2, 0, -6.5f});
    Hold(partner, {-3.5f, 0, -4});
    rushed.SetCanMove(true);
    partner.SetCanMove(true);
    const Camera& camera = *Round().Arena().ViewCamera();
    const Vec3 start = Player().object.Position();
    const Vec2 ahead = Vec2(camera.WorldToScreen(start + Vec3(1, 0, 0))) - Vec2(camera.WorldToScreen(start));
    const Vec2 thumb(135, 720);
    const Vec2 steer = thumb + glm::normalize(ahead) * 300.0f;
    Do(fmt::format("touch 1 began {} {}", thumb.x, thumb.y));
    Do(fmt::format("touch 1 moved {} {}", steer.x, steer.y));
    float nearest = 1e9f;
    for (int step = 0; step < 12; ++step) {
        Wait(0.1f);
        nearest = std::min(nearest, Flat(rushed.object.Position(), Player().object.Position()));
    }
    Do(fmt::format("touch 1 ended {} {}", steer.x, steer.y));
    EXPECT_GT(Player().object.Position().x - start.x, 2.5f) << "the player did not run at the hunter";
    EXPECT_GT(nearest, reach);
}

// A hunter of the pack before a player's eyes that a wall keeps from circling wide waits out of its blow
// rather than cut across it to the player's back, while the pack still comes in at the player's side.
TEST_F(ArenaPackTest, HuntersComingRoundAStandingPlayerKeepOutOfItsBlow) {
    ASSERT_NO_FATAL_FAILURE(PlaySurvive());
    Face({0, 0, -7}, {0, 0, 1});
    const std::vector<Character*> hunters = Figures(false);
    for (size_t index = 0; index < hunters.size(); ++index) {
        Hold(*hunters[index], {-4.5f + 1.8f * static_cast<float>(index), 0, -3.2f});
        hunters[index]->SetCanMove(true);
    }
    const FieldOfView& cone = Round().Arena().ConeOf(Player());
    // Only a player that can fall is seen by the hunters' cones.
    Player().SetCanDie(true);
    const int health = Player().CurrentHealth();
    for (int step = 0; step < 40 && Player().CurrentHealth() == health; ++step) {
        Wait(0.1f);
        for (const Character* hunter : Figures(false)) {
            const Vec3 there = hunter->object.Position();
            ASSERT_FALSE(Flat(there, Player().object.Position()) < reach &&
                         cone.IsInRangeIgnoreDistance(there, 0.3f))
                << "a hunter walked into the blow after " << (step + 1) * 0.1 << " s";
        }
    }
    EXPECT_LT(Player().CurrentHealth(), health) << "the pack never came in";
}

// A mine is the player's only once the player has stepped on it: one it never touched lets a hunter by, and
// the first figure on one it has touched falls in the player's name.
TEST_F(ArenaFiguresTest, AMineKillsInThePlayersNameOnlyOnceThePlayerHasSteppedOnIt) {
    Play(0);
    ASSERT_FALSE(Round().Layout().traps.empty());
    const Vec3 mine = Round().Layout().traps.front();
    Player().SetCanDie(false);
    Hold(Player(), mine + Vec3(0, 0, -4));
    Character& hunter = *Figures(false).front();
    Hold(hunter, mine);
    Wait(0.5);
    EXPECT_TRUE(hunter.IsAlive()) << "a mine that nobody set went off";
    Hold(hunter, mine + Vec3(3, 0, 0));
    Hold(Player(), mine);
    Wait(0.2);
    Hold(Player(), mine + Vec3(0, 0, -4));
    Wait(0.2);
    EXPECT_TRUE(hunter.IsAlive());
    Hold(hunter, mine);
    Wait(0.2);
    EXPECT_FALSE(hunter.IsAlive());
    EXPECT_EQ(Round().Kills(), 1);
}

// A runner behind a player who stands between it and every closet does not run past the player for them:
// it keeps out of the player's reach and cone.
TEST_F(ArenaFiguresTest, TheHuntedDoNotRunPastThePlayerIntoItsCone) {
    Play(0);
    Player().SetCanDie(false);
    for (Character* hunter : Figures(false)) hunter->SetCanMove(false);
    const std::vector<Character*> hunted = Figures(true);
    ASSERT_GE(hunted.size(), 2u);
    // Every closet of the first arena lies north of the middle.
    Hold(Player(), {0, 0, 0});
    Player().object.SetRotation(LookAlong({0, 0, 1}));
    Hold(*hunted[0], {0, 0, -4.5f});
    hunted[0]->SetCanMove(true);
    for (size_t index = 1; index < hunted.size(); ++index)
        Hold(*hunted[index], {-5 + 1.2f * index, 0, -6.5f});
    const FieldOfView& cone = Round().Arena().ConeOf(Player());
    float nearest = 1e9f;
    for (int step = 0; step < 40; ++step) {
        Wait(0.1);
        const Vec3 at = hunted[0]->object.Position();
        nearest = std::min(nearest, Flat(at, Player().object.Position()));
        ASSERT_FALSE(cone.IsInRange(at, 0.3f)) << "in the cone after " << (step + 1) * 0.1 << " s";
    }
    EXPECT_GT(nearest, cone.ViewDistance());
    EXPECT_TRUE(hunted[0]->IsAlive());
}

// Figures keep apart from one another and from the player: a hunter does not stand inside the player, and a
// grown one keeps the more room that its size takes on the screen.
TEST_F(ArenaFiguresTest, FiguresDoNotStandInsideOneAnother) {
    Play(0);
    Player().SetCanDie(false);
    Hold(Player(), {0, 0, -2});
    Character& hunter = *Figures(false).front();
    Character& runner = *Figures(true).front();
    Round().Arena().Grow(hunter, CharacterRound::kMostGrowth);
    Hold(hunter, {0.1f, 0, -2});
    Hold(runner, {0.1f, 0, -2.1f});
    Wait(0.3);
    const auto least = [](const Character& a, const Character& b) {
        return RoundFigures::KeepApartOf(a.ScaleRatio(), b.ScaleRatio()) - 0.05f;
    };
    const Vec3 player = Player().object.Position();
    EXPECT_GT(least(hunter, Player()), RoundFigures::kKeepApart);
    EXPECT_GE(Flat(hunter.object.Position(), player), least(hunter, Player()));
    EXPECT_GE(Flat(runner.object.Position(), player), least(runner, Player()));
    EXPECT_GE(Flat(runner.object.Position(), hunter.object.Position()), least(runner, hunter));
}

} // namespace
} // namespace game
