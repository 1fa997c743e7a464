/*
 * Decides from which level a booster can be used and handles the spending of one.
 */
#include "puzzle/boosters/booster_rules.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/stage_data.h"
#include "puzzle/boosters/skill_manager.h"

namespace game {

int UnlockLevelOf(Booster booster) {
    if (booster == Booster::AddHole_Brox) return Constants::LEVEL_ADD_HOLE();
    if (booster == Booster::BreakOff_Brox) return Constants::LEVEL_BREAK_OFF();
    if (booster == Booster::AddBlock_Brox) return Constants::LEVEL_ADD_BLOCK();
    return 1;
}

bool IsUnlocked(Booster booster) {
    // The unlock level itself counts: a booster of level 5 is open at displayed level 5.
    return StageData::DisplayStage() >= UnlockLevelOf(booster);
}

bool IsTaughtByHints(Booster booster) {
    using enum Booster;
    return booster == RemovePin || booster == Undo || booster == Replay || booster == BreakOff;
}

void SpendBooster(Booster booster) {
    // The stock falls before the event, so that BoosterButton, which rereads it then, shows 2
    // after a use from 3. Whether any is left is for the caller to check, as
    // BoosterButton::Activate does.
    SkillManager::AddSkillTurn(booster, -1, Constants::Use_Booster);
    EventBroker::Instance()->EmitActivateBoosterEvent(booster);
}

} // namespace game
