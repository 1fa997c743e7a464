#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/render_feature.h"
#include "engine/scene/scene.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/boosters/quest_time_button.h"
#include "modes/character/boosters/vision_button.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/compass/compass.h"
#include "modes/character/input/joystick_manager.h"
#include "modes/character/praise/congratulation.h"
#include "modes/character/round/character_round.h"
#include "modes/character/traps/zombie_disabler.h"
#include "platform/storage/preferences.h"
#include "support/journey.h"

namespace game {
namespace {

/// The controls, boosters and compass as a round of the first arena puts them together.
class RoundPieces : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        StartInLobby(31);
        Tap("btnArena");
        WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    }

    static const CharacterArena& Arena() { return CharacterRound::Instance()->Arena(); }
};

TEST_F(RoundPieces, TheCompassTurnsWithTheCameraThatTheRoundIsSeenThrough) {
    Wait(0.5);
    ASSERT_TRUE(Compass::Instance());
    EXPECT_EQ(Compass::Instance()->target.Get(), &Arena().ViewCamera()->object);
}

TEST_F(RoundPieces, APlayerInAClosetTurnsTheViewWithTheWholeScreenUntilItStepsOut) {
    Wait(0.5);
    const Ref<JoystickManager> joysticks = FindFirst<JoystickManager>();
    ASSERT_TRUE(joysticks);
    ASSERT_FALSE(CharacterRound::Instance()->Layout().closets.empty());
    PlayerWithHealth& player = Arena().Player();
    const Vec3 outside = player.object.Position();
    const auto moveTo = [this, &player](Vec3 at) {
        player.NavMeshAgent().Warp(at);
        player.object.SetPosition(at);
        Wait(0.1);
    };
    EXPECT_TRUE(joysticks->floatingJoystick.object.IsActive());
    moveTo(CharacterRound::Instance()->Layout().closets[0].at);
    EXPECT_FALSE(joysticks->floatingJoystick.object.IsActive()) << "the look area takes the whole screen";
    moveTo(outside);
    EXPECT_TRUE(joysticks->floatingJoystick.object.IsActive());
}

TEST_F(RoundPieces, ARoundThatIsOverTakesNoBoosterNorItsFreeUse) {
    const Ref<VisionButton> vision = FindFirst<VisionButton>();
    QuestTimeButton* questTime = FindFirst<QuestTimeButton>();
    ASSERT_TRUE(vision && questTime);
    Report(LevelResult::Win);
    Wait(0.2);
    // The buttons still show while the round's end is praised.
    Tap("VisionButton/btnApply");
    Tap("FreezeButton/btnApply");
    Do("service network off");
    questTime->Apply();
    EXPECT_FALSE(Sees("No Internet!")) << "no video is asked for";
    Wait(0.2);
    EXPECT_FALSE(Preferences::Find("VisionSuggestion"));
    EXPECT_FALSE(Preferences::Find("BoosterFreeze"));
    EXPECT_TRUE(vision && !vision->IsVisionActive);
    for (const auto& figure : Arena().Figures()) {
        const Character* character = figure.character.Get();
        EXPECT_FALSE(character && character->IsFreeze()) << (character ? character->object.name : "");
    }
}

TEST_F(RoundPieces, APlayersKillIsPraisedAndTheVisionLookEndsWithTheRound) {
    Wait(0.5);
    Character* target = nullptr;
    for (const auto& figure : Arena().Figures()) {
        if (figure.character && !figure.character->IsPlayer()) target = figure.character.Get();
    }
    ASSERT_TRUE(target);
    const Ref<Congratulation> praise = FindFirst<Congratulation>();
    ASSERT_TRUE(praise);
    // As in play, the kill comes in a frame's update.
    struct KillInAFrame : Component {
        Ref<Character> killer, victim;
        void OnUpdate() override {
            if (killer && victim) killer->Kill(*victim);
            victim = nullptr;
        }
    };
    KillInAFrame& kill = ActiveScene().Create("kill").Add<KillInAFrame>();
    kill.killer = &Arena().Player();
    kill.victim = target;
    Wait(0.1);
    ASSERT_FALSE(target->IsAlive());
    EXPECT_TRUE(praise->IsPlaying());

    const Ref<VisionButton> vision = FindFirst<VisionButton>();
    ASSERT_TRUE(vision);
    Tap("VisionButton/btnApply");
    ASSERT_TRUE(vision->IsVisionActive && vision->feature);
    EXPECT_TRUE(vision->feature->IsEnabled());
    Report(LevelResult::Lose);
    Wait(0.2);
    EXPECT_FALSE(vision->IsVisionActive);
    EXPECT_FALSE(vision->feature->IsEnabled());
}

TEST_F(RoundPieces, TheRoundWaitsWhileAToastSaysWhyNoVideoPlays) {
    Do("touch 5 began 270 480");
    Do("touch 5 ended 270 480");
    CharacterRound& round = *CharacterRound::Instance();
    WaitUntil([&round] { return round.HasBegun() && State() == GameState::IN_GAME; }, 1);
    // Past the hunters' head start, so that they are on their way.
    Wait(2.5);
    Character* hunter = nullptr;
    for (const auto& figure : Arena().Figures()) {
        Character* character = figure.character.Get();
        if (character && !character->IsPlayer() && !ArenaLayout::IsHunted(character->GetRole()))
            hunter = character;
    }
    ASSERT_TRUE(hunter);
    Preferences::SetInt("BoosterFreeze", 1);
    Do("service ads none");
    Tap("FreezeButton/btnApply");
    ASSERT_TRUE(Sees("No Video!"));
    Wait(0.1);
    const float time = round.TimeLeft();
    const Vec3 at = hunter->object.Position();
    Wait(3);
    EXPECT_EQ(round.TimeLeft(), time);
    EXPECT_EQ(hunter->object.Position(), at) << "the hunters wait too";
    Tap("PopupDialogCanvas/btnClose");
    Wait(0.5);
    EXPECT_FALSE(Manager().IsPause());
    EXPECT_LT(round.TimeLeft(), time);
    EXPECT_NE(hunter->object.Position(), at);
}

/// A kill zone with a blocker, in the game's own states.
class KillZoneInTheGame : public FlowTest {};

TEST_F(KillZoneInTheGame, PutsItsBlockerOnTheDefaultLayerWhileTheGameGetsReadyAndLetsGoWhenDestroyed) {
    StartAt(6);
    Wait(1);
    Object& wall = ActiveScene().Create("wall").SetLayer(8);
    Object& zone = ActiveScene().Create("zone");
    {
        const HoldHooks hold;
        ZombieDisabler& disabler = zone.Add<ZombieDisabler>();
        disabler.blocker = &wall.Add<BoxCollider3D>(Vec3(1));
        disabler.blockerMask = MaskOf(8);
    }
    GameFSM& fsm = Manager().GameStateController();
    fsm.ChangeState(GameState::PRE_START_GAME);
    EXPECT_EQ(wall.Layer(), 0);
    fsm.ChangeState(GameState::IN_GAME);
    EXPECT_EQ(wall.Layer(), 8);

    zone.DestroyNow();
    fsm.ChangeState(GameState::REVIVE);
    EXPECT_EQ(wall.Layer(), 8) << "a zone that is gone leaves its states";
    fsm.ChangeState(GameState::IN_GAME);
}

} // namespace
} // namespace game
