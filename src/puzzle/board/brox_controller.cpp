/*
 * Runs the rules of the board: where a tapped screw goes, which held screws move on by themselves,
 * and when the level is won or lost. A tap reaches AddScrew, which picks a place and has Move
 * reserve it and push the command. Arrivals lead through the blocks' CheckComplete to
 * CheckBoardStatus, which ends the level or starts further moves. OnUpdate adds two timers, one
 * for a board without selectable screws and one for a nearly full holding row. While
 * `isMovingBlock` is set, screws go to the holding row and status checks wait.
 */
#include "puzzle/board/brox_controller.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/statistics/statistic.h"
#include "puzzle/board/brox_move_command.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/special/special_attribute.h"

namespace game {
namespace {

/// Seconds without a selectable screw until the level is lost.
constexpr float kTimeOut = 2;
/// Seconds with the holding row nearly full until a booster is suggested.
constexpr float kTimeOutSuggest = 2;
/// A held screw moves on faster than a tapped one.
constexpr float kAutomaticRatio = 0.75f;

} // namespace

void BroxController::Init() {
    ResetDistanceBlock();
    isCheckNoScrews = false;
    isFirstMove = true;
    // A working copy: RemoveScrewDone takes screws out of it as they move, while `allScrew` stays
    // whole and keeps its positions for the statistics.
    listCheckScrew = allScrew;
    listActiveBoom.clear();
    Statistic::SetField(Statistic::NumberMove, 0);
    Statistic::SetFieldsString(Statistic::ScrewSequence, "");
}

void BroxController::OnStart() {
    Init();
    EventBroker& broker = *EventBroker::Instance();
    broker.OnReviveLevel.Add(this, &BroxController::OnRevive);
    broker.OnRemoveBarScene.Add(this, &BroxController::CheckActiveBar);
    broker.RegisterDynamicEvent(kCheckMaxHoles, this, [this] { CheckMaxHoles(); });
    broker.DoneMoveScrewBrox.Add(this, &BroxController::RemoveScrewDone);
    broker.OnBoomScrewActive.Add(this, &BroxController::GetAllBoomScrewActive);
    broker.RegisterDynamicEvent(kCancelSuggest, this, [this] { ResetTimeSuggest(); });
    broker.RegisterDynamicEvent(kResizeDistanceBlock, this, [this] { ResetDistanceBlock(); });
}

void BroxController::OnUpdate() {
    const GameManager& game = *GameManager::Instance();
    // The timers count unscaled time, which runs on during a pause, so this return is what stops
    // them.
    if (game.GameMode() == GameMode::Daily || game.CurrentGameState() != GameState::IN_GAME || game.IsPause())
        return;
    // The flag is cleared before the check, so a request raised during the check is kept for the
    // next frame.
    if (std::exchange(isStatusStale, false)) CheckBoardStatus();
    RunStuckTimer();
    RunSuggestionTimer();
}

void BroxController::RunStuckTimer() {
    // The time must pass without a break: one selectable screw after 1.9 s sets it back to 0.
    currentTime = IsLevelNoScrewActive() ? currentTime + Time::UnscaledDelta() : 0;
    if (currentTime >= kTimeOut) Lose(ReasonLose::SHUTTER_CLOSE);
}

void BroxController::RunSuggestionTimer() {
    // Two or more free holes in the holding row restart the count; with one or none it runs.
    currentTimeSuggest = NumberHoleInTempBlock() > 1 ? 0 : currentTimeSuggest + Time::UnscaledDelta();
    // The time is tested first, so the flag is set only when a suggestion is really sent, and it
    // then blocks repeats.
    if (currentTimeSuggest > kTimeOutSuggest && !std::exchange(isCheckSuggest, true)) {
        EventBroker::Instance()->EmitDynamicEvent(kSuggestBooster);
    }
}

BroxBlock* BroxController::CurrentBlock() const {
    return broxBlocks.empty() ? nullptr : broxBlocks.front().Get();
}

std::vector<BroxBlock*> BroxController::OpenBlocks() const {
    std::vector<BroxBlock*> open;
    // The current block goes first, so PlaceFor and the automatic moves prefer it to the second
    // one.
    if (CurrentBlock()) open.push_back(CurrentBlock());
    if (secondBlock) open.push_back(secondBlock);
    return open;
}

int BroxController::PostitonScrew(const BroxScrew& screw) const {
    const auto found = std::find(allScrew.begin(), allScrew.end(), &screw);
    return found == allScrew.end() ? -1 : static_cast<int>(found - allScrew.begin());
}

bool BroxController::CheckScrewMove() const {
    return std::any_of(allScrew.begin(), allScrew.end(), [](const BroxScrew* screw) {
        // A move that has been decided counts, though it may not start until the next frame.
        return screw->isMoving || (screw->HoleOwn && !screw->HoleOwn->canCheckDone);
    });
}

bool BroxController::IsLevelNoScrewActive() const {
    const auto isSelectable = [](const BroxScrew* screw) {
        // A screw without a special attribute needs only to be active in the scene; one that has
        // an attribute also needs its consent.
        return (!screw->specialAddtribute || screw->specialAddtribute->CountsAsSelectable()) &&
               screw->CheckActiveOnScene();
    };
    // An empty list would satisfy none_of, so it is excluded: a board whose screws have all moved
    // must not time out.
    return !listCheckScrew.empty() &&
           std::none_of(listCheckScrew.begin(), listCheckScrew.end(), isSelectable);
}

bool BroxController::CanSelectScrew() {
    // Empty holes are reset before the count, because CheckHoleAvailable goes by their
    // `canSelected` flag.
    SetHoleBroxTmp();
    return broxBaseBlock->CheckHoleAvailable();
}

void BroxController::SetHoleBroxTmp() {
    for (HoleBlockBrox* hole : broxBaseBlock->HolesBlock()) {
        if (!hole->ScrewInHole) hole->RemoveScrew();
    }
}

std::pair<BroxBaseBlock*, HoleBlockBrox*> BroxController::PlaceFor(const BroxScrew& screw) const {
    for (BroxBlock* block : OpenBlocks()) {
        HoleBlockBrox* hole = block->AddScrewToBlock(screw);
        // Colour and a fitting free hole must both match. During a block's move even a matching
        // screw falls through to the holding row.
        if (hole && block->color == screw.color && !isMovingBlock) return {block, hole};
    }
    // The hole may be null when the row has no fitting place; callers must test it.
    return {broxBaseBlock.Get(), broxBaseBlock->AddScrewToBlock(screw)};
}

void BroxController::AddScrew(BroxScrew& screw, float timeDelayPullOut) {
    // The tap is recorded even if no place is found below. Tapping the screws at positions 4 and
    // then 7 leaves "4,7,".
    Statistic::SetFieldsString(
        Statistic::ScrewSequence,
        fmt::format("{}{},", Statistic::GetFieldsString(Statistic::ScrewSequence), PostitonScrew(screw)));
    if (const auto [block, hole] = PlaceFor(screw); hole) Move(screw, *block, *hole, 1, timeDelayPullOut);
}

void BroxController::Move(BroxScrew& screw, BroxBaseBlock& block, HoleBlockBrox& hole, float ratio,
                          float delay) {
    // The old hole is let go first, because CheckBox then records the new one on the screw; the
    // other way round, the new hole would be the one released.
    screw.RemoveHoleOwn();
    // Taken off the holding row at once, so that GetListAuto cannot pick the same screw again
    // before its move starts.
    broxBaseBlock->RemoveScrew(screw);
    block.CheckBox(hole, screw);
    // Queued as concurrent, so several screws can travel at the same time.
    CommandStack::Instance()->PushCommand(std::make_shared<BroxMoveCommand>(screw, block, hole, ratio, delay),
                                          QueueType::Concurrent);
}

void BroxController::RemoveScrewDone(BroxScrew& screw) {
    const EventBroker& broker = *EventBroker::Instance();
    // A screw that moves on from the holding row was already taken out at its first move, and then
    // this does nothing.
    std::erase(listCheckScrew, &screw);
    currentTimeSuggest = 0;
    // The flag is touched only once the list is empty, so the booster is switched off a single
    // time and not at every later move.
    if (listCheckScrew.empty() && !std::exchange(isCheckNoScrews, true)) {
        broker.EmitSetBoosterActive(Booster::AddHole_Brox, false);
    }
    if (std::exchange(isFirstMove, false)) broker.EmitDynamicEvent(kFirstMoveLevel);
}

void BroxController::CheckBoardStatus() {
    // The order of these tests matters. A moving block postpones everything, and an empty queue
    // wins before a full holding row can count as a loss.
    if (isMovingBlock) return;
    if (broxBlocks.empty()) return Win();
    // A full row alone does not lose: a screw still on its way may complete a block and so open
    // new places.
    if (!broxBaseBlock->CanAddToBlockTemp() && !CheckScrewMove()) return Lose(ReasonLose::HOLE_FULL);
    for (BroxBlock* block : OpenBlocks()) {
        // Pairs are gathered before the first of them moves, since Move changes the list that
        // GetListAuto reads. The second block is searched after the first one's moves, so it sees
        // only the screws that are left.
        for (const auto& [screw, hole] : GetListAuto(*block)) Move(*screw, *block, *hole, kAutomaticRatio, 0);
    }
}

void BroxController::CheckCompleteBase(BroxBaseBlock& block) const {
    if (!isMovingBlock) block.CheckComplete();
}

bool BroxController::TakesByItself(const BroxBlock& block, const HoleBlockBrox& hole,
                                   const BroxScrew& screw) {
    // Stricter than a tap: the kind must match exactly, so a held screw does not move by itself
    // into a hole of kind All.
    return hole.canSelected && block.color == screw.color &&
           hole.Type() == (screw.IsStar() ? TypeHole::Star : TypeHole::Basic);
}

std::vector<PairScrewHole> BroxController::GetListAuto(const BroxBlock& block) const {
    // A copy, from which each matched screw is struck off. One red screw facing two free red holes
    // thus gives one pair, not two.
    std::vector<Ref<BroxScrew>> candidates = broxBaseBlock->screws;
    std::vector<PairScrewHole> pairs;
    for (HoleBlockBrox* hole : block.HolesBlock()) {
        const auto match = std::find_if(candidates.begin(), candidates.end(), [&](const BroxScrew* screw) {
            return !screw->isMoving && TakesByItself(block, *hole, *screw);
        });
        if (match == candidates.end()) continue;
        pairs.push_back({*match, hole});
        candidates.erase(match);
    }
    return pairs;
}

bool BroxController::HasResult() {
    const LevelManager* level = LevelManager::Instance();
    // A missing level manager counts as decided, which lets Win and Lose use the instance without
    // a test of their own.
    return !level || level->Result() != LevelResult::NotDecided;
}

void BroxController::Win() {
    // Several paths can reach an ending, and the stuck timer does so at every frame once it has
    // run out. The first result stands.
    if (HasResult()) return;
    TurnOffObject();
    broxBaseBlock->object.SetActive(false);
    LevelManager::Instance()->EndGame(LevelResult::Win);
}

void BroxController::Lose(ReasonLose reason) {
    if (HasResult()) return;
    LogDebug("<color=red>LOSEEEEEEEEEE</color>");
    // The reason is stored before EndGame, so it is already in the statistics when the ending is
    // handled.
    Statistic::SetField(Statistic::EndGame, static_cast<int>(reason));
    LevelManager::Instance()->EndGame(LevelResult::Lose);
}

void BroxController::TurnOffObject() {
    for (Object* hidden : allObjectHiden) {
        // Entries may be null and are skipped.
        if (hidden) hidden->SetActive(false);
    }
}

} // namespace game
