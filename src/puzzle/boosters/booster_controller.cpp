/*
 * Carries out a booster once its use has been announced. OnStart subscribes to the event, and
 * OnActiveBooster records the use and picks the action. Some actions go straight to a manager or
 * the board, some open a selector that waits for the player's choice, and others pass the request
 * on as an event. A gold kind shares the action of its plain one, and only the statistic tells
 * them apart here.
 */
#include "puzzle/boosters/booster_controller.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/scene/player_controller.h"
#include "core/statistics/statistic.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/boosters/bolt_selector.h"
#include "puzzle/boosters/chain_selector.h"
#include "puzzle/commands/black_board_api.h"
#include "puzzle/commands/command_stack.h"
#include "screens/lose/ui_lose.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

void ResumeIfPaused() {
    if (GameManager::Instance()->IsPause()) GameManager::Instance()->Resume();
}

} // namespace

void BoosterController::OnStart() {
    EventBroker::Instance()->OnActivateBooster.Add(this, &BoosterController::OnActiveBooster);
}

void BoosterController::OnActiveBooster(Booster booster) {
    // The field is named after the enumerator, so Undo and Undo_Gold are counted apart, and
    // renaming one would start a new count.
    Statistic::AddField(Statistic::Booster_Analytic + EnumName(booster), 1, Statistic::Mode::InScene);
    // This may be null, so the two cases that use it check first.
    BroxController* board = BroxController::Instance();
    using enum Booster;
    // There is no default case: a new kind needs its own case here, or it is counted and then
    // nothing happens.
    switch (booster) {
        case RemovePin:
        case RemovePin_Gold:
            return ActivateRemovePin();
        case AddHole:
        case AddHole_Gold:
            return ActivateAddHole();
        case Hint:
            return ActivateHint();
        case Undo:
        case Undo_Gold:
            return ActivateUndo();
        case Replay:
        case Replay_Gold:
            return ActivateReplay();
        case Revive:
        case Revive_Gold:
            return ActivateRevive();
        case BreakOff:
        case BreakOff_Gold:
        case BreakOff_Brox:
            return ActivateBreakOff();
        case AddHole_Brox:
            if (board) board->BooterAddHole();
            return;
        case AddBlock_Brox:
            if (board) board->BoosterAddBlock();
            return;
        case Daily_Swap:
            return ActiveSwapDaily();
        case Daily_LightBulb:
            return ActiveLightBlub();
    }
}

void BoosterController::ActivateRemovePin() {
    PlayerController::Instance()->BoltSelector->Get<BoltSelector>()->Open();
}

void BoosterController::ActivateAddHole() {
    // The cover is looked up on the blackboard, and without one nothing is changed.
    if (Object* cover = BlackBoardAPI::Instance()->Blackboard().GetObject(BlackBoardAPI::kMask))
        cover->SetActive(false);
}

void BoosterController::ActivateHint() {
    LogDebug("Show hints");
    EventBroker::Instance()->EmitActivateHint();
}

void BoosterController::ActivateUndo() {
    CommandStack::Instance()->UndoLastCommand();
}

void BoosterController::ActivateReplay() {
    GameManager::Instance()->ReplayLevel();
}

void BoosterController::ActivateRevive() {
    Screens().UiLose->ReviveNormal();
}

void BoosterController::ActivateBreakOff() {
    PlayerController::Instance()->ChainSelector->Get<ChainSelector>()->Open();
}

void BoosterController::ActiveSwapDaily() {
    // Resuming comes first, so listeners to the event find the game running.
    ResumeIfPaused();
    EventBroker::Instance()->EmitActiveBoosterSwap();
}

void BoosterController::ActiveLightBlub() {
    ResumeIfPaused();
    EventBroker::Instance()->EmitActivateBoosterLightBulb();
}

} // namespace game
