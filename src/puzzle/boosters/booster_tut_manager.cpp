/*
 * Drives four hint objects from three broker events and one stored flag. Entering the in-game
 * state clears all hints and may show two, a completed command may show the other two, and
 * activating a taught booster sets the flag and clears them all. The Ref fields have to be filled
 * in before the first event arrives, since the handlers use them unchecked.
 */
#include "puzzle/boosters/booster_tut_manager.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "platform/storage/preferences.h"
#include "puzzle/boosters/booster_rules.h"

namespace game {
namespace {

constexpr const char* kUsedKey = "tut_booster_interact";

// With display stage 1, no passed level gives false and one passed level gives true, until the
// flag is stored.
bool AreHintsDue() {
    return GameManager::Instance()->LevelPassInStage() != 0 && StageData::DisplayStage() <= 1 &&
           !BoosterTutManager::GetInteractTuts();
}

} // namespace

void BoosterTutManager::OnCreate() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnCompleteCommand.Add(this, [this] { OnCompleteCommand(); });
    broker.OnEnterIngameState.Add(this, &BoosterTutManager::ActivateBoosterStartScene);
    broker.OnActivateBooster.Add(this, &BoosterTutManager::OnActivateBooster);
}

void BoosterTutManager::ActivateBoosterStartScene() {
    TurnOffAllTuts();
    if (!AreHintsDue()) return;
    TutUnscrew->SetActive(true);
    TutHammer->SetActive(true);
}

void BoosterTutManager::OnCompleteCommand() {
    if (!AreHintsDue()) return;
    TutUndo->SetActive(true);
    TutReplay->SetActive(true);
}

void BoosterTutManager::OnActivateBooster(Booster booster) {
    if (!IsTaughtByHints(booster)) return;
    // Once stored, the flag makes AreHintsDue false, so later commands cannot bring the hints
    // back.
    SetInteractTuts();
    TurnOffAllTuts();
}

void BoosterTutManager::TurnOffAllTuts() {
    for (Object* hint : {TutUnscrew, TutUndo, TutReplay, TutHammer}) hint->SetActive(false);
}

bool BoosterTutManager::GetInteractTuts() {
    return platform::Preferences::GetInt(kUsedKey) == 1;
}

void BoosterTutManager::SetInteractTuts() {
    platform::Preferences::SetInt(kUsedKey, 1);
}

} // namespace game
