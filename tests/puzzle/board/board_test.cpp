/*
 * Plays the main puzzle by taps and checks its rules for the row, the blocks, falling plates,
 * boosters, losses and revives. A matching screw goes to an open block and others wait in the row,
 * which starts with five holes. A full block flies out and the next one moves up. Take lets each
 * move finish, whereas TapScrews returns while screws still fly, so tests of overlapping moves use
 * it and then wait for IsMovingBlock. In a Grid a screw's index is its place in the string: in
 * "rrbbgg", 2 and 3 are blue.
 */
#include "core/events/event_broker.h"
#include "core/statistics/statistic.h"
#include "drive/solver.h"
#include "engine/render/mesh_renderer.h"
#include "modes/world/world_api.h"
#include "puzzle/board/board_fixture.h"
#include "puzzle/board/combo_dash_mode.h"
#include "puzzle/boosters/bolt_selector.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/look/covered_mark.h"
#include "puzzle/physics/bar_skin.h"
#include "puzzle/tutorial/tutorial_controller.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST_F(BoardTest, EveryKindOfLevelIsWonByItsSolution) {
    for (const char* name : {"plain", "star", "bomb", "ice", "hatch", "chain", "key", "tangle", "special",
                             "combo_dash", "everything"}) {
        // Play replaces the board in the same game, so the levels follow one another without a
        // restart.
        Play(Fixture(name));
        EXPECT_EQ(Do("solve")["result"].String(), "Win") << name;
    }
}

TEST_F(BoardTest, TheDriverDescribesScrewsBlocksAndRow) {
    Play(Fixture("everything"));
    const Json star = Do("board")["screws"][12];
    EXPECT_EQ(star["type"].String(), "Star");
    EXPECT_FALSE(Do("board")["screws"][4]["free"].Bool());
    Do(fmt::format("tap {} {}", star["x"].Float(), star["y"].Float()));
    // Screw 4 is not free, so its tap must leave no trace: the move count and the sequence below
    // know only 12 and 16.
    TapScrews({4, 16});

    const Json board = Do("board");
    EXPECT_EQ(board["screws"].Size(), 16);
    EXPECT_EQ(board["blocks"][0].Dump(), R"({"color":"C31937","holes":3,"filled":1})");
    EXPECT_EQ(board["row"].Dump(), R"({"holes":5,"held":["D87FDA"]})");
    // Nothing has waited for the screws to land, so the description is taken in mid-flight.
    EXPECT_TRUE(board["moving"].Bool());
    EXPECT_EQ(Statistic::GetField(Statistic::NumberMove), 2);
    EXPECT_EQ(Statistic::GetFieldsString(Statistic::ScrewSequence), "12,16,");
}

TEST_F(BoardTest, APlateHoldsOnTwoScrewsSwingsOnOneAndFallsOnNone) {
    Play(Fixture("plain"));
    // The reference is used again after the fall, when the plate has left allBar. It is then
    // switched off, but the object still exists.
    const Object& plate = Board().allBar[0]->bar->object;
    Take({1});
    Wait(2);
    EXPECT_NEAR(plate.Angle(), 0, 0.5f);
    Take({0});
    Wait(7);
    EXPECT_NEAR(plate.Angle(), 90, 2);
    Take({2});
    Wait(3);
    EXPECT_EQ(Board().allBar.size(), 1u);
    EXPECT_FALSE(plate.IsActiveInTree());
}

TEST_F(BoardTest, ScrewsTappedDuringAFlyOutWaitInTheRowAndMoveOnByThemselves) {
    Play(Grid("rrbbgg", "rr bb gg"));
    TapScrews({0, 1});
    WaitUntil([] { return Board().IsMovingBlock(); });
    // The red block is full and on its way out, and blue is not open yet, so both blue screws have
    // to go to the row.
    TapScrews({2, 3});
    EXPECT_EQ(Held(), 2);
    Settle();
    EXPECT_EQ(Held(), 0);
    // The blue pair moved up by itself, filled its block and sent that off too, which leaves green
    // alone.
    EXPECT_EQ(Board().broxBlocks.size(), 1u);
    EXPECT_EQ(Board().CurrentBlock()->object.LocalPosition(), Vec3(0));
}

TEST_F(BoardTest, AScrewIsHeardLeavingItsPlateAndLandingInABlockOrInTheRow) {
    const auto screwSounds = [this] {
        std::vector<std::string> heard = TakeEvents("sound");
        std::erase_if(heard, [](const std::string& name) { return !name.starts_with("screw_"); });
        return heard;
    };
    Play(Grid("rbr", "rr b"));
    // Discards the sounds of loading the level.
    screwSounds();
    // The head block is red, so blue goes to the row. The red screw after it goes straight into
    // the block.
    Take({1});
    EXPECT_THAT(screwSounds(), testing::ElementsAre("screw_out", "screw_in")) << "into the row";
    Take({0});
    EXPECT_THAT(screwSounds(), testing::ElementsAre("screw_out", "screw_in")) << "into the block";
}

TEST_F(BoardTest, AJammedRowLosesAndAReviveAddsAHole) {
    Play(Grid("rrbbbggg", "rr bbb ggg"));
    // Three blue and two green screws take the five holes of the row, since the head block is red.
    // The red one comes last and finds the row full.
    TapScrews({2, 3, 4, 5, 6, 0});
    EXPECT_FALSE(ScrewAt(0).IsScrewInBlock) << "a full row refuses even the head's colour";
    Settle();
    EXPECT_EQ(Result(), LevelResult::Lose);
    EXPECT_EQ(Reason(), ReasonLose::HOLE_FULL);

    Revive();
    // Five holes and the one from the revive.
    EXPECT_EQ(Board().BaseBlock().HolesBlock().size(), 6u);
    EXPECT_EQ(Solve(Game()), LevelResult::Win);
}

TEST_F(BoardTest, AHoleThatNoHeldScrewWillMoveIntoDoesNotPutOffTheLoss) {
    Play(Grid("rrbbbbgg", "gg rr bbbb"));
    Board().broxBlocks[1]->SetHoleShapeEditor({TypeHole::All, TypeHole::All});
    // Screw 0 waits in the row while 6 and 7 send the green block away and bring up the red one.
    // If screw 0 stays where it is, the four blue ones fill the other holes of the row. The red
    // block's open holes must not count as a way out then.
    Take({0, 6, 7, 2, 3, 4, 5});
    EXPECT_EQ(Result(), LevelResult::Lose);
}

TEST_F(BoardTest, ATapOnAScrewThatFitsNowhereHasNoEffect) {
    Play(Fixture("everything"));
    // Every hole of the row is given a shape that screw 10 does not fit, so a tap finds no place
    // for it.
    Board().BaseBlock().SetHoleShapeEditor(std::vector(5, TypeHole::Basic));
    TapScrews({10});
    EXPECT_FALSE(ScrewAt(10).IsScrewInBlock);
    EXPECT_EQ(Statistic::GetField(Statistic::NumberMove), 0);
}

TEST_F(BoardTest, TimeRunningOutIsRevivedEvenDuringTheLastFlyOut) {
    Play(Grid("rrbb", "rr bb"));
    // Nothing is tapped, so the level's own time has to run out.
    WaitUntil([] { return Result() == LevelResult::Lose; }, 90);
    EXPECT_EQ(Reason(), ReasonLose::TIMEOUT);
    Revive();

    Take({0, 1, 2});
    TapScrews({3});
    WaitUntil([] { return Board().IsMovingBlock(); });
    // The loss arrives after the last screw was placed but before its block is gone. The fly-out
    // then ends on a lost level, and no tap remains that could bring the win about, so the revive
    // itself has to lead to it within a second.
    Report(LevelResult::Lose);
    Settle();
    Revive();
    WaitUntil([] { return Result() == LevelResult::Win; }, 1);
}

TEST_F(BoardTest, AddBlockDuringAFlyOutWaitsForItsEnd) {
    Play(Grid("rrbbggyy", "rr bb gg yy"));
    // Green goes to the row first, then the two reds fill the head block and start its fly-out.
    TapScrews({4, 0, 1});
    WaitUntil([] { return Board().IsMovingBlock(); });
    Board().BoosterAddBlock();
    Settle();
    ASSERT_EQ(Board().broxBlocks.size(), 3u);
    // Blue is now the head and green the second open block, which also takes the green screw out
    // of the row.
    EXPECT_EQ(Board().SecondBlock(), Board().broxBlocks[1].Get());
    EXPECT_EQ(Held(), 0);
    EXPECT_NEAR(Board().CurrentBlock()->object.Position().x, 0.703f, 0.002f);

    // The second green screw completes the second block. Blue must stay the head.
    Take({5}); // Only the second is full, and only it leaves.
    EXPECT_EQ(Board().CurrentBlock()->color, ScrewAt(2).color);
    EXPECT_EQ(Board().broxBlocks.size(), 2u);
}

TEST_F(BoardTest, AddBlockIsSpentAsSoonAsTheLastBlockButOneStartsToLeave) {
    Play(Grid("rrbb", "rr bb"));
    bool isUsable = true;
    // Keeps just the latest value for this booster, so the check below reads the state as of the
    // start of the fly-out.
    EventBroker::Instance()->OnMaxBoosterActive.Add(Board(), [&](Booster booster, bool value) {
        if (booster == Booster::AddBlock_Brox) isUsable = value;
    });
    TapScrews({0, 1});
    WaitUntil([] { return Board().IsMovingBlock(); });
    // With red leaving, blue is the last block and there is none behind it to open. Waiting for
    // the end of the fly-out would leave the booster on offer for that long.
    EXPECT_FALSE(isUsable);
}

TEST_F(BoardTest, ACoveredScrewIsMarkedOnItsCoverInItsOwnColour) {
    Play(Fixture("everything"));
    const auto markOf = [](int index) -> const MeshRenderer& {
        return *ScrewAt(index).object.GetInChildren<CoveredMark>()->object.Get<MeshRenderer>();
    };
    Object& cover = Board().allBar[3]->object;
    EXPECT_EQ(markOf(4).material.color, ScrewAt(4).color);
    EXPECT_LT(markOf(4).object.Position().z, cover.Position().z);
    EXPECT_FALSE(markOf(17).IsActiveAndEnabled());
    Shot("specials");

    // Taking the cover away also ends the need for the mark.
    LevelManager::Instance()->worldAPI->RemoveBarChain(cover, Vec3(0));
    Wait(0.4);
    EXPECT_FALSE(markOf(4).IsActiveAndEnabled());
}

TEST_F(BoardTest, TwoBlocksThatFillAMomentApartEachLeaveOnce) {
    Play(Grid("rrbbggyy", "rr bb gg yy"));
    Board().BoosterAddBlock();
    Settle();
    // Red and blue are both open and filled in turns, so 1 completes red and 3 completes blue
    // shortly after, while red is already leaving.
    TapScrews({0, 2, 1, 3});
    WaitUntil([] { return Board().IsMovingBlock(); });
    WaitUntil([] { return !Board().IsMovingBlock(); });
    // Counts the blocks in the scene and not in the board's list, so one that left the list but
    // stayed behind would be found.
    EXPECT_EQ(FindAll<BroxBlock>().size(), 2u);
    EXPECT_EQ(Board().CurrentBlock()->color, ScrewAt(4).color);
    EXPECT_EQ(Board().CurrentBlock()->object.LocalPosition(), Vec3(0));
}

TEST_F(BoardTest, TheBoardSaysWhichBoostersAreSpentAndWhenToSuggestOne) {
    Play(Grid("rrbbbb", "rr bbbb"));
    std::vector<Booster> spent;
    int suggestions = 0;
    EventBroker::Instance()->OnMaxBoosterActive.Add(Board(), [&](Booster booster, bool isUsable) {
        // Events may repeat, so a booster is noted the first time it is reported spent. The order
        // of the list is checked below.
        if (!isUsable && std::ranges::count(spent, booster) == 0) spent.push_back(booster);
    });
    EventBroker::Instance()->RegisterDynamicEvent(BroxController::kSuggestBooster, Board(),
                                                  [&] { ++suggestions; });

    // Blue does not fit the red head, so three of five holes fill up, and with two left no
    // suggestion is due.
    Take({2, 3, 4});
    Wait(3);
    EXPECT_EQ(suggestions, 0);
    // The fourth leaves one hole, which calls for a suggestion, and just one during the five
    // seconds.
    Take({5});
    Wait(5);
    EXPECT_EQ(suggestions, 1);

    // One call more than the row has room for: it grows from 5 to 9 holes and the fifth call adds
    // nothing.
    for (int i = 0; i < 5; ++i) Board().BooterAddHole();
    Board().BoosterAddBlock();
    // The grid has a single plate, so removing it leaves the third booster nothing to break.
    LevelManager::Instance()->worldAPI->RemoveRandomBarChain(1);
    Wait(1.2);
    EXPECT_THAT(spent, ElementsAre(Booster::AddHole_Brox, Booster::AddBlock_Brox, Booster::BreakOff_Brox));
    ASSERT_EQ(Board().BaseBlock().HolesBlock().size(), 9u);
    EXPECT_NEAR(Board().BaseBlock().HolesBlock().front()->object.Position().x, -1, 1e-4f);
}

TEST_F(BoardTest, ComboDashRevealsALayerWhenOneIsClearedAndIsNotWonByFallingPlates) {
    Play(Fixture("combo_dash"));
    Manager().SetGameMode(GameMode::Challenge);
    // One change need not give a different colour, so it is repeated until it does. The head block
    // has to change along with the screws.
    const Color before = ScrewAt(0).color;
    while (ScrewAt(0).color == before) static_cast<ComboDashMode&>(Board()).ChangeColorElement();
    EXPECT_EQ(Board().CurrentBlock()->color, ScrewAt(0).color);
    EXPECT_FALSE(IsFree(3));

    WorldAPI& world = *LevelManager::Instance()->worldAPI;
    world.RemoveBarChain(*world.AllChains[0], Vec3(0));
    EXPECT_TRUE(IsFree(3));
    // The first chain has left the list, so index 0 now means the next one. Even with that gone
    // the result must stay open.
    world.RemoveBarChain(*world.AllChains[0], Vec3(0));
    EXPECT_EQ(Result(), LevelResult::NotDecided);
}

TEST_F(BoardTest, AMissingPaletteColourAndHandsWithNothingToPointAtAreHarmless) {
    Play(Grid("rrbb", "rr bb"));
    const Color red = ScrewAt(0).color;
    // An empty colour is not in the palette, and both the screw and the block must keep the one
    // they had.
    ScrewAt(0).SetColor({});
    Board().CurrentBlock()->SetColor({});
    EXPECT_EQ(ScrewAt(0).color, red);
    EXPECT_EQ(Board().CurrentBlock()->color, red);

    Board().object.GetScene().Create("Tutorial").Add<TutorialController>();
    Take({0});
    EXPECT_EQ(FindFirst<TutorialPointer>(), nullptr);
    EventBroker::Instance()->EmitActivateBoosterEvent(Booster::RemovePin);
    EXPECT_FALSE(BoltSelector::GetUseBoltSelector()) << "its hint is kept for a level with pins";
}

/// Every screw is on the art, or in exactly one hole that knows it.
void ExpectEveryScrewOnce(const BroxController& board) {
    // Counts the holes that claim each screw. Looking up a screw that no hole claims yields 0, so
    // the same map also serves for those still on the art.
    std::map<const BroxScrew*, int> seats;
    for (const HoleBlockBrox* hole : board.object.GetAllInChildren<HoleBlockBrox>()) {
        ASSERT_EQ(hole->canSelected, !hole->ScrewInHole);
        if (!hole->ScrewInHole) continue;
        ++seats[hole->ScrewInHole];
        ASSERT_EQ(hole->ScrewInHole->HoleOwn.Get(), hole);
    }
    for (const BroxScrew* screw : board.allScrew) ASSERT_EQ(seats[screw], screw->IsScrewInBlock ? 1 : 0);
    for (const BroxBlock* block : board.object.GetAllInChildren<BroxBlock>()) {
        // A switched-off block is tolerated if it is complete, as one that has finished leaving
        // may linger for a moment.
        ASSERT_TRUE(block->object.IsActive() || block->CheckCompleteBlock());
        for (const BroxScrew* screw : block->screws) ASSERT_EQ(screw->color, block->color);
    }
}

TEST_F(BoardTest, RandomTapsAndBoostersNeverLoseAScrewNorLeaveTheBoardUndecided) {
    const LevelFile levels[] = {Fixture("everything"), Grid("rbgyrbgyrbgyrbgy", "rr bb gg yy yy gg bb rr")};
    std::set<LevelResult> results;
    // The seed fixes the level and the choices, and the trace names it. The loop ends at the first
    // failure, because a failed ASSERT in the helper returns from the helper alone.
    for (int seed = 0; seed < 24 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        Play(levels[seed % 2]);
        // The board accepts a selection and at least one screw could be taken.
        const auto isPlayable = [] {
            return Board().CanSelectScrew() &&
                   std::ranges::any_of(Board().allScrew, [](const BroxScrew* screw) {
                       return IsFree(Board().PostitonScrew(*screw));
                   });
        };
        while (Result() == LevelResult::NotDecided && !HasFailure()) {
            // Of 40 equally likely rolls, 2 add a hole, 4 add a block and 1 removes a plate if
            // there is one. A tap on a random screw follows in any case.
            const int roll = random.Range(0, 40);
            WorldAPI& world = *LevelManager::Instance()->worldAPI;
            if (roll < 2) Board().BooterAddHole();
            if (roll >= 2 && roll < 6) Board().BoosterAddBlock();
            if (roll == 6 && world.ChainCount() > 0) world.RemoveRandomBarChain(1);
            TapScrews({random.Range(0, Board().screwAmount())});
            // A pause of a few frames, often none, lets taps and boosters fall into the middle of
            // earlier moves.
            Game().RunFrames(random.Range(0, 12));
            ExpectEveryScrewOnce(Board());

            // On one roll in eight (0, 8, 16, 24 and 32) the board gets time to settle. It must
            // then reach a result or offer a free screw. A board that does neither is stuck.
            if (roll % 8 == 0) WaitUntil([&] { return Result() != LevelResult::NotDecided || isPlayable(); });
        }
        // Running out of time would hide a stuck board, so a loss counts only for another reason.
        EXPECT_TRUE(Result() == LevelResult::Win || Reason() != ReasonLose::TIMEOUT);
        results.insert(Result());
    }
    EXPECT_EQ(results.size(), 2u) << "the games should include wins and losses";
}

} // namespace
} // namespace game
