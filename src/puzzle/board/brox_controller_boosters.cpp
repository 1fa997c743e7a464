// The board's side of the boosters and of a revive, and the hole counts that others ask for.

#include <algorithm>

#include "core/events/event_broker.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/physics/bar_skin.h"
#include "puzzle/special/boom_screw.h"

namespace game {
namespace {

// This only switches a booster off. The add-block booster is switched on again in MoveBlockDone,
// once the blocks have stopped.
void ReportUnusable(Booster booster) {
    EventBroker::Instance()->EmitSetBoosterActive(booster, false);
}

} // namespace

// A row that already has nine holes is left alone. OnRevive calls AddHole without this check, so
// CheckMaxHoles compares with >= to cover a longer row too.
void BroxController::BooterAddHole() {
    if (std::ssize(broxBaseBlock->HolesBlock()) < kMostRowHoles) broxBaseBlock->AddHole();
}

void BroxController::ResetTimeSuggest() {
    isCheckSuggest = false;
    currentTimeSuggest = 0;
}

void BroxController::CheckMaxHoles() const {
    if (std::ssize(broxBaseBlock->HolesBlock()) >= kMostRowHoles) ReportUnusable(Booster::AddHole_Brox);
}

// Opening a second block takes two: the head and the one behind it. With a single active block
// left the count is 1 and the booster goes off, as it does while a second block is open or a
// bought one is still waiting.
void BroxController::CheckBlockRemains() const {
    const auto active = std::count_if(broxBlocks.begin(), broxBlocks.end(),
                                      [](const BroxBlock* block) { return block->object.IsActive(); });
    if (active < 2 || secondBlock || isAddBlockWaiting) ReportUnusable(Booster::AddBlock_Brox);
}

// Null matches no bar in play, so CheckReviveBooster passes it just to have the list tested for
// being empty.
void BroxController::CheckActiveBar(BarSkin* bar) {
    std::erase(allBar, bar);
    if (allBar.empty()) ReportUnusable(Booster::BreakOff_Brox);
}

void BroxController::CheckReviveBooster() {
    LogDebug("<color=yellow>CHECK BOOSTER</color>");
    CheckActiveBar(nullptr);
    CheckBlockRemains();
    CheckMaxHoles();
}

void BroxController::OnRevive() {
    LogDebug("Revive");
    ReviveBoomScrewActive(); // A bomb may have gone off just after a loss for another reason.
    broxBaseBlock->AddHole();
    // Marks what was decided and dropped while the level counted as lost as out of date.
    isStatusStale = true;
}

void BroxController::GetAllBoomScrewActive(BroxScrew& screw) {
    listActiveBoom.emplace_back(screw);
}

void BroxController::ReviveAllAddtributeScrew() {
    currentTime = 0;
    for (BroxScrew* screw : listCheckScrew) {
        if (screw->specialAddtribute) screw->RemoveSpecialAttribute(true);
    }
}

// The list is not emptied here. A screw that has already lost its attribute fails the cast and is
// skipped, so a second revive does not strip it again.
void BroxController::ReviveBoomScrewActive() {
    for (BroxScrew* screw : listActiveBoom) {
        if (dynamic_cast<BoomScrew*>(screw->specialAddtribute.Get())) screw->RemoveSpecialAttribute(true);
    }
}

int BroxController::NumberHoleBlockAvailable(const BroxScrew& screw, const BroxBlock& block) {
    return static_cast<int>(
        std::count_if(block.HolesBlock().begin(), block.HolesBlock().end(),
                      [&](const HoleBlockBrox* hole) { return TakesByItself(block, *hole, screw); }));
}

int BroxController::OpenHolesFor(const BroxScrew& screw) const {
    int count = 0;
    for (const BroxBlock* block : OpenBlocks()) count += NumberHoleBlockAvailable(screw, *block);
    return count;
}

// While blocks move, tapped screws can only go to the holding row, so the open blocks count for
// nothing. With 2 free row holes and 1 block hole that suits just the first screw, the result is
// 3, or 2 during a move.
int BroxController::NumberBaseHoleAvailable(const BroxScrew& first, const BroxScrew& second) const {
    return NumberHoleInTempBlock() + (isMovingBlock ? 0 : OpenHolesFor(first) + OpenHolesFor(second));
}

} // namespace game
