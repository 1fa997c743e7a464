/*
 * Plays a real round and checks how its pieces work together: compass, joysticks, ranking,
 * boosters, vision marks, praise and kill zones. The fixture goes from the lobby into the arena
 * and waits until play is possible; the cases then act by taps, touches and service commands, let
 * time pass with Wait, and look up widgets in the live scene. They share the round's singleton, so
 * nothing here may be asked before the set-up has finished. The last case uses another fixture and
 * drives the game's own state machine directly.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/render_feature.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_space.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/boosters/freeze_button.h"
#include "modes/character/boosters/quest_time_button.h"
#include "modes/character/boosters/vision_button.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/compass/compass.h"
#include "modes/character/compass/compass_strip.h"
#include "modes/character/hud/leaderboard_rows.h"
#include "modes/character/hud/ui_leader_board_ingame.h"
#include "modes/character/input/fps_player_input.h"
#include "modes/character/input/joystick_manager.h"
#include "modes/character/input/joystick_widgets.h"
#include "modes/character/praise/congratulation.h"
#include "modes/character/round/character_round.h"
#include "modes/character/traps/zombie_disabler.h"
#include "platform/storage/preferences.h"
#include "screens/base/screen_layers.h"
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
        // All three must hold: the round exists, the game is in play and the loading is over. The
        // cases use the round's instance without checking it, so they rely on this wait.
        WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    }

    // Needs a running round: the instance is dereferenced unchecked.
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
    // The spot where the player stands at first is known to be outside a closet, so it serves as
    // the way back.
    const Vec3 outside = player.object.Position();
    // The agent and the object hold positions of their own, so both are moved; otherwise they
    // would disagree about where the player is. The short wait lets the round notice the new
    // place.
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

// A thumb that comes down high on the left, on the ranking's rows, steers as anywhere on that half, and its
// ring and knob show over the rows, not under them: of siblings, the later is drawn in front.
TEST_F(RoundPieces, AThumbOnTheRankingSteersWithItsRingDrawnOverTheRows) {
    Wait(0.5);
    const Ref<JoystickManager> joysticks = FindFirst<JoystickManager>();
    const Ref<UiLeaderBoardIngame> board = FindFirst<UiLeaderBoardIngame>();
    ASSERT_TRUE(joysticks && board && !board->ListElementLeaderboards.empty());
    const ElementLeaderboard& row = *board->ListElementLeaderboards[0];
    ASSERT_TRUE(row.object.IsActiveInTree());
    const Vec2 onRow = row.rect.ToCanvas(row.rect.LocalBounds()).Center();
    // Touch commands take screen coordinates, while the row and the ring are compared on the
    // canvas, so both forms of the point are kept.
    const Vec2 screen = CanvasToScreen(onRow);
    Do(fmt::format("touch 1 began {} {}", screen.x, screen.y));
    Wait(0.1);
    EXPECT_NE(FPSPlayerInput::Instance()->DirectionTouch(), FPSPlayerInput::kNoFinger);
    const Vec2 ring(joysticks->floatingJoystick.pad.object.Position());
    EXPECT_LT(glm::distance(ring, onRow), 2.0f) << "the ring comes to the thumb";
    // Sibling indices can only be compared under one parent, so that is made sure of first.
    ASSERT_EQ(board->object.Parent(), joysticks->object.Parent());
    EXPECT_GT(joysticks->object.SiblingIndex(), board->object.SiblingIndex()) << "drawn under the rows";
    // Lifts the finger again, so the touch doesn't stay down after the case.
    Do(fmt::format("touch 1 ended {} {}", screen.x, screen.y));
}

// With the vision on, a figure out of the window is marked on its edge, the way it stands, but never on the
// HUD there: the level's bar, the ranking's rows, the boosters, the fire button or the compass.
TEST_F(RoundPieces, TheVisionsEdgeMarksKeepClearOfTheHudAndPointTheWayTheFigureStands) {
    Wait(0.5);
    Tap("VisionButton/btnApply");
    Wait(0.2);
    const Ref<JoystickManager> joysticks = FindFirst<JoystickManager>();
    const Ref<UiLeaderBoardIngame> board = FindFirst<UiLeaderBoardIngame>();
    ASSERT_TRUE(joysticks && board);
    const Bounds2 view = ViewBounds();
    const auto onCanvas = [](const Widget& widget) {
        return widget.rect.ToCanvas(widget.rect.LocalBounds());
    };
    // The first piece is a band across the whole width, kTopBarHeight deep from the top edge; the
    // others are the drawn bounds of real widgets.
    std::vector<Bounds2> hud{{{view.min.x, view.max.y - kTopBarHeight}, view.max},
                             onCanvas(joysticks->rotationalJoystick.fire),
                             onCanvas(*FindFirst<CompassStrip>()),
                             onCanvas(*FindFirst<FreezeButton>()),
                             onCanvas(*FindFirst<QuestTimeButton>())};
    // Hidden rows cover nothing, so only rows that are active in the tree count as HUD.
    for (const Ref<ElementLeaderboard>& row : board->ListElementLeaderboards)
        if (row && row->object.IsActiveInTree()) hud.push_back(onCanvas(*row));
    Character* figure = nullptr;
    // No break, so the last living figure that isn't the player is taken; any such figure would
    // do.
    for (const auto& entry : Arena().Figures())
        if (entry.character && !entry.character->IsPlayer() && entry.character->IsAlive())
            figure = entry.character.Get();
    ASSERT_TRUE(figure);
    // The marks hang beside the joysticks, each named after its figure with "Mark" added.
    const Object* mark = joysticks->object.Parent()->Find("VisionMarks/" + figure->object.name + "Mark");
    ASSERT_TRUE(mark);
    const Camera& camera = *Arena().ViewCamera();
    const ArenaShape& room = CharacterRound::Instance()->Layout().shape;
    int onTheEdge = 0;
    // Over the whole floor, so that the figure stands out of the window on every side in turn.
    for (float x = -room.width / 2 + 0.8f; x < room.width / 2; x += 1.2f) {
        // Both loops start 0.8 m in from a wall and go on in steps of 1.2 m.
        for (float z = -room.depth / 2 + 0.8f; z < room.depth / 2; z += 1.2f) {
            figure->NavMeshAgent().Warp({x, 0, z});
            figure->object.SetPosition({x, 0, z});
            Wait(0.02);
            // The point tested is above the figure's feet and grows with its scale: 2.3 m at scale
            // 1, 4.6 m at scale 2.
            const Vec3 head = figure->object.Position() + Vec3(0, 2.3f * figure->ScaleRatio(), 0);
            const Vec3 seen = camera.WorldToScreen(head);
            const Vec2 point = ScreenToCanvas(Vec2(seen));
            // In front of the near plane and inside the view the figure is in the window, so there
            // is no edge mark to judge.
            if (seen.z > camera.nearClip && view.Contains(point)) continue;
            ++onTheEdge;
            const Widget& ring = *mark->Find("ring")->Get<Widget>();
            const Bounds2 drawn = onCanvas(ring);
            const std::string where = fmt::format("standing at {}, {}", x, z);
            // An empty intersection means that the ring doesn't overlap this piece.
            for (const Bounds2& piece : hud) EXPECT_TRUE(drawn.Intersection(piece).IsEmpty()) << where;
            // For a point behind the camera the projection is mirrored, so its direction on the
            // canvas says nothing; there only the HUD check applies.
            if (seen.z > camera.nearClip) {
                const Vec2 way = glm::normalize(point - view.Center());
                const Vec2 shown = glm::normalize(drawn.Center() - view.Center());
                // Both directions have length 1, so a dot product of 0.99 allows about 8 degrees
                // between them, room for a mark to be shifted off the HUD.
                EXPECT_GT(glm::dot(way, shown), 0.99f) << where;
            }
        }
    }
    // If the figure had stayed in the window all along, the loop would have checked nothing and
    // still passed.
    EXPECT_GT(onTheEdge, 5) << "the figure was out of the window often enough to tell";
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
    // With the network off, a request for a video would bring up the "No Internet!" message, so
    // its absence shows that Apply stopped before asking.
    Do("service network off");
    questTime->Apply();
    EXPECT_FALSE(Sees("No Internet!")) << "no video is asked for";
    Wait(0.2);
    // A free use that had been spent would have left its key in the preferences.
    EXPECT_FALSE(Preferences::Find("VisionSuggestion"));
    EXPECT_FALSE(Preferences::Find("BoosterFreeze"));
    EXPECT_TRUE(vision && !vision->IsVisionActive);
    for (const auto& figure : Arena().Figures()) {
        // A figure may have no character any more; that counts as not frozen, and its name is then
        // left out of the message.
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
            // Cleared after the first update, so the kill happens once and not in each frame.
            victim = nullptr;
        }
    };
    KillInAFrame& kill = ActiveScene().Create("kill").Add<KillInAFrame>();
    kill.killer = &Arena().Player();
    // Killer and victim are set before any frame runs, and the update does nothing until it has
    // both.
    kill.victim = target;
    Wait(0.1);
    ASSERT_FALSE(target->IsAlive());
    EXPECT_TRUE(praise->IsPlaying());

    const Ref<VisionButton> vision = FindFirst<VisionButton>();
    ASSERT_TRUE(vision);
    Tap("VisionButton/btnApply");
    // The feature is checked with the flag because the next lines, and those after the round's
    // end, dereference it.
    ASSERT_TRUE(vision->IsVisionActive && vision->feature);
    EXPECT_TRUE(vision->feature->IsEnabled());
    // The loss comes while the vision is still on, so it is the round's end that must switch off
    // both the flag and the render feature.
    Report(LevelResult::Lose);
    Wait(0.2);
    EXPECT_FALSE(vision->IsVisionActive);
    EXPECT_FALSE(vision->feature->IsEnabled());
}

TEST_F(RoundPieces, TheRoundWaitsWhileAToastSaysWhyNoVideoPlays) {
    // A touch and its release get the round going; the wait below ends once it has begun, and the
    // clock can then be measured.
    Do("touch 5 began 270 480");
    Do("touch 5 ended 270 480");
    CharacterRound& round = *CharacterRound::Instance();
    WaitUntil([&round] { return round.HasBegun() && State() == GameState::IN_GAME; }, 1);
    // Past the hunters' head start, so that they are on their way.
    Wait(2.5);
    Character* hunter = nullptr;
    for (const auto& figure : Arena().Figures()) {
        Character* character = figure.character.Get();
        // A hunter is a figure other than the player whose role isn't a hunted one.
        if (character && !character->IsPlayer() && !ArenaLayout::IsHunted(character->GetRole()))
            hunter = character;
    }
    ASSERT_TRUE(hunter);
    // Marks the free use as spent, so the tap has to ask for a video. With no ads to serve, that
    // ends in the toast.
    Preferences::SetInt("BoosterFreeze", 1);
    Do("service ads none");
    Tap("FreezeButton/btnApply");
    ASSERT_TRUE(Sees("No Video!"));
    Wait(0.1);
    // Time and place are taken only after the toast is up and a moment has passed, so the pause is
    // already in force.
    const float time = round.TimeLeft();
    const Vec3 at = hunter->object.Position();
    Wait(3);
    // Compared exactly: the clock must stand still for the 3 s, not just run slower.
    EXPECT_EQ(round.TimeLeft(), time);
    EXPECT_EQ(hunter->object.Position(), at) << "the hunters wait too";
    Tap("PopupDialogCanvas/btnClose");
    Wait(0.5);
    EXPECT_FALSE(Manager().IsPause());
    // Closing the toast must set both going again, so the clock has dropped and the hunter has
    // left its place.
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
        // The blocker and its mask are filled in while the hold lasts. The block ends it before
        // the first change of state, so the zone is fully set up by then.
        const HoldHooks hold;
        ZombieDisabler& disabler = zone.Add<ZombieDisabler>();
        disabler.blocker = &wall.Add<BoxCollider3D>(Vec3(1));
        disabler.blockerMask = MaskOf(8);
    }
    GameFSM& fsm = Manager().GameStateController();
    // The wall goes from layer 8 to 0 on entering this state and returns to 8, the layer in the
    // mask, on leaving it.
    fsm.ChangeState(GameState::PRE_START_GAME);
    EXPECT_EQ(wall.Layer(), 0);
    fsm.ChangeState(GameState::IN_GAME);
    EXPECT_EQ(wall.Layer(), 8);

    // Only the zone is destroyed. The wall lives on, so a handler still attached to a state could
    // move it, and the layer would tell.
    zone.DestroyNow();
    fsm.ChangeState(GameState::REVIVE);
    EXPECT_EQ(wall.Layer(), 8) << "a zone that is gone leaves its states";
    // Leaves the state again as well, so its exit also runs without the zone.
    fsm.ChangeState(GameState::IN_GAME);
}

} // namespace
} // namespace game
