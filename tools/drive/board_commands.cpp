// Reading the main puzzle's board, and playing it.

#include "drive/board_view.h"
#include "drive/command.h"
#include "drive/solver.h"
#include "engine/render/camera.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_interaction.h"
#include "puzzle/board/brox_screw.h"

namespace game {
namespace {

// Looks the controller up afresh on each call, and turns a missing one into a DriverError, which
// Execute reports as refused.
BroxController& Board() {
    if (!BroxController::Instance()) throw DriverError("no level of the main mode is loaded");
    return *BroxController::Instance();
}

// The index is the number that SolveBoard puts in its messages as "screw N", so the two can be
// matched. The position is projected at the moment of the call and goes stale once frames run.
Json DescribeScrew(const BroxScrew& screw) {
    const Vec3 onScreen = Camera::Main()->WorldToScreen(screw.object.Position());
    return Json::Object()
        .Set("index", Board().PostitonScrew(screw))
        .Set("color", screw.color.ToHex())
        .Set("type", EnumName(screw.currentType))
        .Set("x", onScreen.x)
        .Set("y", onScreen.y)
        .Set("free", BroxInteraction::IsFree(screw));
}

// The filled count is derived from the holes that remain: 3 holes with 1 remaining give 2.
Json DescribeBlock(const BroxBlock& block) {
    const int holes = static_cast<int>(block.HolesBlock().size());
    return Json::Object()
        .Set("color", block.color.ToHex())
        .Set("holes", holes)
        .Set("filled", holes - block.NumberHoleRemains());
}

Json DescribeRow(const BroxBaseBlock& row) {
    Json held = Json::Array();
    // Empty holes are skipped, so the place of a colour in the list is not the place of its hole:
    // five holes with two screws give two colours.
    for (const HoleBlockBrox* hole : row.HolesBlock()) {
        if (hole->ScrewInHole) held.Add(hole->ScrewInHole->color.ToHex());
    }
    return Json::Object().Set("holes", row.HolesBlock().size()).Set("held", held);
}

} // namespace

// Throws with no level loaded, as Board does.
bool IsBoardMoving() {
    return Board().IsMovingBlock() || Board().CheckScrewMove();
}

Json DescribeBoard() {
    Json screws = Json::Array();
    for (const BroxScrew* screw : Board().allScrew) {
        if (!screw->IsScrewInBlock) screws.Add(DescribeScrew(*screw));
    }
    Json blocks = Json::Array();
    for (const BroxBlock* block : Board().broxBlocks) blocks.Add(DescribeBlock(*block));
    return Json::Object()
        .Set("screws", screws)
        .Set("blocks", blocks)
        .Set("row", DescribeRow(Board().BaseBlock()))
        .Set("moving", IsBoardMoving());
}

// False means only that there is no board to solve. Running out of the solution and a wait that
// ends early both give true; a screw that ignores its taps throws.
bool SolveBoard(const SolverHand& hand) {
    if (!BroxController::Instance()) return false;
    // Walks a copy of the solution, since the taps and waits inside the loop run frames of the
    // game, which may change the controller's own list.
    for (const Ref<BroxScrew>& screw : std::vector(Board().solution)) {
        const std::string name = fmt::format("screw {}", Board().PostitonScrew(*screw));
        const auto canBeTaken = [&] {
            // A patient hand also waits until the whole board is at rest; any other taps as soon
            // as selection is allowed and this screw is free.
            return !(hand.IsPatient() && IsBoardMoving()) && Board().CanSelectScrew() &&
                   BroxInteraction::IsFree(*screw);
        };
        // A swinging plate may close over the screw in the frame of the tap, so that it takes another.
        for (int tries = 0; !screw->IsScrewInBlock; ++tries) {
            // Checked before the eleventh tap, so a screw gets ten, each after its own wait.
            if (tries == 10) throw DriverError(name + " does not answer taps");
            if (!hand.WaitFor(canBeTaken, name + " to come free")) return true;
            hand.Tap(screw->object.Position());
        }
    }
    return true;
}

Commands BoardCommands() {
    return {
        {"board",
         [](Driver&, Arguments&, Json& answer) {
             // Copied member by member, because the answer already holds the `ok` that Execute put
             // there.
             for (const auto& [key, value] : DescribeBoard().Members()) answer.Set(key, value);
         }},
        {"solve",
         [](Driver& driver, Arguments&, Json& answer) { answer.Set("result", EnumName(Solve(driver))); }},
    };
}

} // namespace game
