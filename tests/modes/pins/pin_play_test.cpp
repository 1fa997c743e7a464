/*
 * Plays whole pin levels through the real screens, from the lobby to the win or lose screen, and
 * checks what the player would see. Input goes in as taps: a hole's name is looked up in the
 * current world, its position is projected by the main camera and the screen point is tapped.
 * Results are read back from the physics layers, the undo stack and the visible widgets. Since
 * moves, swings and falls take game time, the waits between taps are part of each scenario, and a
 * short one deliberately catches something half done.
 */
#include "core/scene/layers.h"
#include "core/statistics/statistic.h"
#include "drive/solver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "modes/pins/hints.h"
#include "modes/pins/touch_bolt_interactor.h"
#include "modes/world/world_api.h"
#include "puzzle/boosters/skill_manager.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/commands/screw.h"
#include "support/journey.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Stage numbers in the campaign. The hole names and the bar and hole indices used in a test belong
// to the level it plays, so a change to that level can break the test.
constexpr int kZigzag = 23;
constexpr int kSwing = 28;
constexpr int kTrapdoors = 33;
constexpr int kCrane = 38;

/// Plays the campaign's pin levels, whose holes go by the names in their files.
class PinPlayTest : public JourneyTest {
protected:
    void Play(int stage) {
        StartInLobby(stage);
        // Turns are handed out before play starts, so that the booster buttons can be used in the
        // level.
        for (Booster booster : {Booster::Undo, Booster::RemovePin, Booster::Hint})
            SkillManager::SetSkillTurn(booster, 3);
        PressPlay();
    }

    static WorldAPI& World() { return *LevelManager::Instance()->worldAPI; }
    static Vec3 Place(std::string_view hole) {
        // The name must belong to a hole of the current level, because the search result is
        // dereferenced as it is.
        return (*std::ranges::find_if(World().holes, [&](Object* h) { return h->name == hole; }))->Position();
    }
    static bool HasPin(std::string_view hole) {
        // Asks physics for a bolt collider at the hole's centre, so it tells where a pin really is
        // and not what the game has noted down.
        return Physics2D::OverlapPoint(Place(hole), MaskOf(layers::kBolt));
    }
    static bool IsLifting() { return FindFirst<TouchBoltInteractor>()->CurrentBolt(); }
    static int UndoableMoves() { return CommandStack::Instance()->OldCommandCount(); }
    static const Object& BodyOf(int bar) { return *World().AllChains[bar]->Find("Body"); }

    void TapAt(Vec3 point) { Game().Tap(Camera::Main()->WorldToScreen(point)); }
    void TapHole(std::string_view hole) { TapAt(Place(hole)); }
    // The default of 3 seconds gives the pin time to arrive and the bars time to swing. Shorter
    // waits leave the move or its effects under way.
    void Move(std::string_view from, std::string_view to, double secondsAfter = 3) {
        TapHole(from);
        TapHole(to);
        Wait(secondsAfter);
    }
};

TEST_F(PinPlayTest, TheLevelWaitsUntouchedUnderTheLobbyAndItsWinLeadsOnToTheMainPuzzle) {
    StartInLobby(kZigzag);
    // The level is already loaded beneath the lobby, so the hole can be found and tapped, but the
    // tap must not start the game.
    TapHole("a");
    EXPECT_EQ(State(), GameState::LOBBY);
    EXPECT_FALSE(Sees("txtTask"));
    ClearPopupsUntil();

    PressPlay();
    EXPECT_TRUE(Sees("txtTask"));
    EXPECT_TRUE(Sees("Hint/btnBooster"));
    EXPECT_FALSE(Sees("AddHole_Brox/btnBooster"));
    SolveStage();
    EXPECT_EQ(StageData::DisplayStage(), kZigzag + 1);
    EXPECT_EQ(FindFirst<TouchBoltInteractor>(), nullptr);
}

TEST_F(PinPlayTest, ALiftedPinGoesBackAtOnceOrStaysUpWhenTheHoleIsShut) {
    Play(kSwing);
    const Vec3 ownHolesRim = Place("a") + Vec3(0.13f, 0, 0);
    // The pin is put back by a tap on its hole, on the hole's rim and on the middle of the board.
    // None of these counts as a move, so there is nothing to undo afterwards.
    for (Vec3 point : {Place("a"), ownHolesRim, Vec3(0)}) {
        TapHole("a");
        EXPECT_TRUE(IsLifting());
        TapAt(point);
        Move("s1", "s1", 0.5); // Too late to take the pin anywhere.
        EXPECT_TRUE(HasPin("a"));
        EXPECT_EQ(UndoableMoves(), 0);
    }

    TapHole("a");
    // A tap on a second pin hands the lift over to it: after the tap on s1 it is c that has left
    // its hole.
    TapHole("c");
    TapAt(Place("s2") + Vec3(0.15f, 0, 0));
    EXPECT_TRUE(IsLifting()) << "the lock hides all of its hole";
    TapHole("s1");
    TapHole("b");
    EXPECT_FALSE(IsLifting()) << "a pin is still on its way";
    Wait(3);
    EXPECT_FALSE(HasPin("c"));
    Move("d", "s2");
    EXPECT_TRUE(HasPin("s2")) << "the seat has swung through the key";

    expectsErrors = true;
    // A hole that is switched off stays in the list, so Place still finds it and the tap lands on
    // the pin.
    World().holes[3]->SetActive(false);
    TapHole("a");
    EXPECT_FALSE(IsLifting()) << "there is no hole behind it";
}

TEST_F(PinPlayTest, ACoverComesOffForAVideo) {
    Play(kSwing);
    // The pin stays lifted through both popups. The first tap on s3 leads to the video, the second
    // to the use of what it earned, and only the third puts the pin in.
    TapHole("a");
    TapHole("s3");
    Tap("PopupBooster/btnVideo");
    WaitForScreenGone("PopupBooster");
    TapHole("s3");
    Tap("PopupBooster/btnUse");
    WaitForScreenGone("PopupBooster");
    TapHole("s3");
    Wait(0.5);
    EXPECT_TRUE(HasPin("s3"));
}

TEST_F(PinPlayTest, UndoHangsAFallenBarUpAgainAndTheLevelCanStillBeWon) {
    Play(kZigzag);
    const Vec3 start = BodyOf(2).Position();
    Move("d", "s1");
    TapHole("c");
    TapHole("s2");
    EXPECT_FALSE(FindButton("Undo/btnBooster")->enabled) << "while a pin is on its way";
    WaitUntil([] { return !World().AllChains[2]->IsActive(); });

    // Undo is tapped while a pin is lifted, so it has to put that pin down before it takes back
    // the move.
    TapHole("s2");
    Tap("Undo/btnBooster");
    EXPECT_FALSE(IsLifting());
    Wait(1);
    EXPECT_TRUE(BodyOf(2).IsActiveInTree());
    // Only x and y are compared, as bar and hole may differ in depth. The bar hangs from c again,
    // its body 0.7 away, and not yet at its start, because the move of d still stands.
    EXPECT_NEAR(glm::distance(Vec2(BodyOf(2).Position()), Vec2(Place("c"))), 0.7f, 0.02f);
    Tap("Undo/btnBooster");
    Wait(1);
    EXPECT_LT(glm::distance(BodyOf(2).Position(), start), 0.01f);
    EXPECT_EQ(Solve(Game()), LevelResult::Win);
}

TEST_F(PinPlayTest, ABarThatRestsOnAPinStaysThereThroughAnUndoAndARustyPinJams) {
    Play(kCrane);
    Move("j", "s1", 5);
    const Vec3 resting = BodyOf(2).Position();
    // The pin that was just moved to s1 can't be lifted a second time, though undo can still bring
    // it back.
    TapHole("s1");
    EXPECT_FALSE(IsLifting());

    // The undo comes half a second into the move's effects, and the bar at rest must not be shaken
    // off its pin by it.
    Move("h", "s3", 0.5);
    Tap("Undo/btnBooster");
    Wait(2);
    EXPECT_LT(glm::distance(BodyOf(2).Position(), resting), 0.03f);
    Tap("Undo/btnBooster");
    TapHole("j");
    EXPECT_TRUE(IsLifting()) << "the move is given back";
}

TEST_F(PinPlayTest, AWeightClangsAgainstAPin) {
    Play(kCrane);
    Move("h", "s3");
    // Empties the record of sounds, so that the clang found below can only come from the next
    // move.
    TakeEvents("sound");
    Move("j", "s1");
    EXPECT_THAT(TakeEvents("sound"), Contains(testing::HasSubstr("weigh")));
}

TEST_F(PinPlayTest, HintsNumberThePinsThatHaveStayedAndGoWhenThoseAreLiftedOrRemoved) {
    const auto shown = [] {
        std::vector<int> numbers;
        for (const HintObject* hint : FindFirst<HintController>()->HintsObjects()) {
            if (hint->object.IsActive()) numbers.push_back(hint->hintNumber);
        }
        return numbers;
    };
    Play(kZigzag);
    Move("d", "s1");
    EXPECT_THAT(shown(), IsEmpty());
    Tap("Hint/btnBooster");
    Wait(0.5);
    Shot("pin_hints");
    // The numbers start at 2 because the pin from d has already been moved.
    EXPECT_THAT(shown(), ElementsAre(2, 3, 4));

    TapHole("c");
    // Lifting c and removing b take away the hints 2 and 3. The removal also empties the undo
    // history, the earlier move of d included.
    Tap("RemovePin/btnBooster");
    Wait(0.6);
    TapHole("b");
    Wait(1);
    EXPECT_THAT(shown(), ElementsAre(4));
    EXPECT_FALSE(HasPin("b"));
    EXPECT_EQ(UndoableMoves(), 0);
    EXPECT_LT(BodyOf(0).Position().y, 0) << "it swings on its other pin";
}

TEST_F(PinPlayTest, WithNoFreeHoleAWarningShowsUntilThereIsOne) {
    Play(kTrapdoors);
    Move("d", "s1", 0.5);
    World().holes[3]->SetPosition(Place("s2")); // The hole just left, put under the cover.
    // Half a second has passed since the move, so the warning must still be absent after about 2.5
    // seconds and be there after about 4.
    Wait(2);
    EXPECT_FALSE(Sees("btnWarning"));
    Wait(1.5);
    Shot("pin_warning");
    EXPECT_TRUE(Sees("txtWarning"));
    // The text goes by itself after a while, but the button stays and brings it back when tapped.
    Wait(5.5);
    EXPECT_FALSE(Sees("txtWarning"));
    Tap("btnWarning");
    Wait(1);
    EXPECT_TRUE(Sees("txtWarning"));

    Tap("RemovePin/btnBooster");
    TapHole("s1");
    Wait(1);
    EXPECT_FALSE(Sees("btnWarning"));
    EXPECT_FALSE(Sees("txtWarning"));
}

TEST_F(PinPlayTest, ALossOnTimeCanBeRevivedAndThenWon) {
    Play(kSwing);
    LoseByTimeOut();
    Tap("btnReviveReward");
    WaitForPlay();
    EXPECT_TRUE(Sees("txtTask"));
    EXPECT_EQ(Solve(Game()), LevelResult::Win);
}

TEST_F(PinPlayTest, ABombLeavesOnlyARetryAndTheWayHome) {
    Play(kTrapdoors);
    // No wait here: the lose screen is awaited instead, and it has to come from the bomb.
    Move("a", "s1", 0);
    WaitForScreen("UiLose");
    Wait(1);
    Shot("pin_bomb");
    EXPECT_EQ(Statistic::GetField(Statistic::EndGame), static_cast<int>(ReasonLose::BOMB));
    EXPECT_FALSE(Sees("btnRevive") || Sees("btnReviveReward"));
    EXPECT_TRUE(Sees("UiLose/btnHome"));

    Tap("btnRetryAll");
    WaitForPlay();
    EXPECT_EQ(Solve(Game()), LevelResult::Win);
}

TEST_F(PinPlayTest, ABombThatGoesOffAfterTheClockTakesTheReviveOffTheLoseScreen) {
    Play(kTrapdoors);
    Move("a", "s1", 0.3);
    Statistic::SetField(Statistic::EndGame, static_cast<int>(ReasonLose::TIMEOUT));
    // The loss on time is reported by hand while the bomb is still to go off. The bomb then has to
    // change a lose screen that is already open.
    Report(LevelResult::Lose);
    WaitForScreen("UiLose");
    Wait(3);
    EXPECT_FALSE(Sees("btnRevive"));
    EXPECT_TRUE(Sees("btnRetryAll"));
}

TEST_F(PinPlayTest, LeavingWithAPinOnItsWayOrAKeyInTheAirLeavesNothingBehind) {
    Play(kSwing);
    // Counted in a fresh level. The same count after each return shows that no body of the level
    // that was left is still in the physics world.
    const int bodies = Physics2D::BodyCount();
    // After 0.05 seconds the pin is still moving, after 0.9 the key is in the air.
    for (double secondsIntoMove : {0.05, 0.9}) {
        Move("c", "s1", secondsIntoMove);
        GoHome();
        ClearPopupsUntil();
        EXPECT_FALSE(Sees("txtTask"));
        PressPlay();
        EXPECT_EQ(Physics2D::BodyCount(), bodies);
    }
    EXPECT_EQ(Solve(Game()), LevelResult::Win);
}

} // namespace
} // namespace game
