/*
 * Plays levels with bombs, ice, hatches, chains, padlocks and tangled pairs. The tests count moves
 * to see when a special screw changes, and check that a tap it refuses is not counted as a move.
 * Where a special screw ends the level, the reason for the loss is read, and in most cases a
 * revive has to leave the board playable.
 */
#include "core/statistics/statistic.h"
#include "drive/solver.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/mesh_renderer.h"
#include "puzzle/board/board_fixture.h"
#include "puzzle/special/boom_screw.h"

namespace game {
namespace {

class SpecialScrewTest : public BoardTest {
protected:
    static int BombCount(int index) {
        // The cast is unchecked, so the screw must still carry its bomb. A revive can take it
        // away.
        return static_cast<BoomScrew&>(*ScrewAt(index).specialAddtribute).boomCountdown.MovesLeft();
    }

    static LevelFile Tangled(LevelFile level, int first, int second) {
        // A tangle has to be entered on both screws, each naming the other.
        level.screws[first].trait = level.screws[second].trait = ScrewTrait::Tangle;
        level.screws[first].others = {second};
        level.screws[second].others = {first};
        return level;
    }
};

TEST_F(SpecialScrewTest, ABombThatRunsOutLosesAndComesBackAsAPlainScrew) {
    Play(Fixture("bomb"));
    const BoomCountdown& bomb = static_cast<BoomScrew&>(*ScrewAt(2).specialAddtribute).boomCountdown;
    // The number on the bomb, followed by " warns" while its warning is shown.
    const auto badge = [&] {
        const Object& warning = *bomb.object.Find("Bomb/Warning");
        return bomb.object.GetInChildren<TextRenderer>()->text + (warning.IsActiveInTree() ? " warns" : "");
    };
    Take({0});
    EXPECT_EQ(badge(), "2");
    Take({4});
    EXPECT_EQ(badge(), "1 warns");
    // Screw 1 is the move that brings the count from 1 to 0. The bomb goes off at once, so the tap
    // on the bomb itself, right after it, comes too late.
    TapScrews({1, 2});
    EXPECT_FALSE(ScrewAt(2).IsScrewInBlock) << "it has blown up";
    Wait(0.6);
    EXPECT_EQ(Result(), LevelResult::Lose);
    EXPECT_EQ(Reason(), ReasonLose::BOMB);

    Revive();
    EXPECT_EQ(ScrewAt(2).currentType, TypeScrew::PlusCircle);
    EXPECT_TRUE(ScrewAt(2).rig.model.IsActiveAndEnabled());
    EXPECT_EQ(Solve(Game()), LevelResult::Win);
}

TEST_F(SpecialScrewTest, OnlyTheFirstLossGivesTheReasonAndItsReviveRestoresALaterBomb) {
    LevelFile level = Grid("rrbbbggg", "rr bbb ggg");
    level.screws[0].trait = ScrewTrait::Bomb;
    level.screws[0].count = 5;
    Play(level);
    // The fifth tap fills the last hole of the row and is also the bomb's fifth move. The full row
    // is reported first and stays the reason, yet the revive must free the bomb as well.
    TapScrews({2, 3, 4, 5, 6});
    Wait(1);
    EXPECT_EQ(Reason(), ReasonLose::HOLE_FULL);
    Revive();
    EXPECT_TRUE(IsFree(0));
}

TEST_F(SpecialScrewTest, ACoveredBombDoesNotCountAndATangledPairCountsOnce) {
    LevelFile level = Fixture("everything");
    level.screws[4].trait = ScrewTrait::Bomb;
    level.screws[4].count = 2;
    Play(level);
    // Screw 8 is tangled with 9, so one tap sends two screws to the row. The sequence lists the
    // partner first.
    Take({8});
    EXPECT_EQ(Held(), 2);
    EXPECT_EQ(BombCount(0), 5);
    // The bomb put on covered screw 4 keeps its count of 2 although a move was made.
    EXPECT_EQ(BombCount(4), 2);
    EXPECT_EQ(Statistic::GetFieldsString(Statistic::ScrewSequence), "9,8,");
    EXPECT_FALSE(ScrewAt(9).specialAddtribute);
}

TEST_F(SpecialScrewTest, IceHatchesChainsAndPadlocksGiveWayWhenTheyShould) {
    Play(Fixture("everything"));
    const auto freeOnes = [] {
        std::string names;
        for (const auto& [index, name] :
             {std::pair(1, "ice3 "), std::pair(14, "ice1 "), std::pair(2, "shut "), std::pair(3, "open "),
              std::pair(6, "padlock "), std::pair(7, "chain ")}) {
            if (IsFree(index)) names += name;
        }
        return names;
    };
    // The two hatches change with every move and are never open together: "open" is free at first,
    // "shut" after one move, "open" after two and "shut" after three.
    EXPECT_EQ(freeOnes(), "open ");
    TapScrews({1, 2, 6, 7});
    EXPECT_EQ(Statistic::GetField(Statistic::NumberMove), 0);
    Take({11});
    // One move is enough for the ice with a count of 1, and the chain gives way too. The ice of 3
    // lasts until the third move.
    EXPECT_EQ(freeOnes(), "ice1 shut chain ");
    Take({5});
    EXPECT_EQ(freeOnes(), "ice1 open chain ");
    Take({13});
    Wait(0.1);
    // The padlock opens with the third screw taken.
    EXPECT_EQ(freeOnes(), "ice3 ice1 shut padlock chain ");
}

TEST_F(SpecialScrewTest, WithNothingSelectableTheLevelIsLostAndTheReviveStripsEveryAttribute) {
    LevelFile level = Grid("rrr", "rrr");
    level.screws[1].trait = ScrewTrait::Ice;
    level.screws[2].trait = ScrewTrait::Bomb; // Free, but a bomb does not count as selectable.
    level.screws[1].count = level.screws[2].count = 9;
    Play(level);
    Take({0});
    // The delay before this loss must stand still during a pause. Five paused seconds don't count,
    // at 1.8 seconds after it the level is still open, and by 2.2 it is lost.
    Manager().Pause();
    Wait(5);
    Manager().Resume();
    Wait(1.8);
    EXPECT_EQ(Result(), LevelResult::NotDecided);
    Wait(0.4);
    EXPECT_EQ(Reason(), ReasonLose::SHUTTER_CLOSE);

    Revive();
    EXPECT_EQ(Solve(Game()), LevelResult::Win);
}

TEST_F(SpecialScrewTest, ATangleWithoutRoomForTwoOnlyShakesAndAJamDuringTheShakeStillLoses) {
    Play(Tangled(Grid("rrbbbbggg", "rr bbbb ggg"), 7, 8));
    // Four blue screws leave one hole in the row, and the tangled pair needs two.
    Take({2, 3, 4, 5});
    TapScrews({7});
    EXPECT_TRUE(ScrewAt(8).isMoving);
    EXPECT_FALSE(ScrewAt(7).IsScrewInBlock);
    TapScrews({6}); // It lands in the last hole before the shake is over.
    Settle();
    // The four blue screws and number 6 make five, so the refused pair is not counted. The full
    // row must be noticed once the shake ends, as no later tap would bring it up.
    EXPECT_EQ(Statistic::GetField(Statistic::NumberMove), 5);
    EXPECT_EQ(Result(), LevelResult::Lose);
}

} // namespace
} // namespace game
