/*
 * Picks a booster to suggest, either after too long an idle time or when an event asks for it.
 * Broker events drive it: a finished load rebuilds the candidate list, the first move starts the
 * idle clock, and others reset the clock or edit the list. Both ways end in RandomSuggestion,
 * which gives one suggestion and then no more until ResetTimer clears isShow.
 */
#include "puzzle/boosters/suggestion_booster.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/boosters/booster_rules.h"
#include "puzzle/boosters/canvas_button_booster.h"
#include "screens/router/ui_controller.h"

namespace game {

void SuggestionBooster::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.RegisterDynamicEvent(BroxController::kMoveWithoutSuggest, this, [this] { ResetTimer(); });
    broker.RegisterDynamicEvent(BroxController::kSuggestBooster, this, [this] { RandomSuggestion(); });
    broker.RegisterDynamicEvent(BroxController::kFirstMoveLevel, this, [this] { RunSuggest(); });
    broker.OnMaxBoosterActive.Add(this, &SuggestionBooster::SetListBoosterSuggest);
    broker.OnFinishLoadLevel.Add(this, &SuggestionBooster::SetSuggestStartLevel);
}

void SuggestionBooster::SetSuggestStartLevel() {
    ResetTimer();
    isRunSuggest = false;
    listSuggest.clear();
    for (const Booster booster : kMainBoosters) {
        // Stops at the first locked booster, so one further down is left out even if it is
        // unlocked.
        if (!IsUnlocked(booster)) break;
        listSuggest.push_back(booster);
    }
}

void SuggestionBooster::ResetTimer() {
    isShow = false;
    time = 0;
}

void SuggestionBooster::SetListBoosterSuggest(Booster booster, bool isActive) {
    if (std::ranges::count(kMainBoosters, booster) == 0) return;
    if (!isActive) {
        std::erase(listSuggest, booster);
    } else if (!CanSuggest(booster) && IsUnlocked(booster)) {
        // Reached only if the booster is not listed yet. A duplicate would raise its odds in the
        // random pick, and both would have to go on removal.
        listSuggest.push_back(booster);
    }
}

bool SuggestionBooster::CanSuggest(Booster booster) const {
    return std::ranges::count(listSuggest, booster) > 0;
}

void SuggestionBooster::OnUpdate() {
    const GameManager& game = *GameManager::Instance();
    // These conditions hold back the idle clock alone; a kSuggestBooster event goes straight to
    // RandomSuggestion.
    if (!isRunSuggest || isShow || game.GameMode() == GameMode::Daily ||
        game.CurrentGameState() != GameState::IN_GAME)
        return;
    time += Time::Delta();
    if (time > timeSuggestion) RandomSuggestion();
}

std::optional<Booster> SuggestionBooster::Choose() const {
    using enum Booster;
    const BroxController* board = BroxController::Instance();
    if (!board || listSuggest.empty() || !IsUnlocked(AddHole_Brox)) return std::nullopt;

    const auto only = [this](Booster booster) {
        return CanSuggest(booster) ? std::optional(booster) : std::nullopt;
    };
    // With NumberHoleInTempBlock at 0 or 1, or BreakOff_Brox locked, the answer is AddHole_Brox or
    // nothing; no other candidate steps in.
    if (board->NumberHoleInTempBlock() < 2 || !IsUnlocked(BreakOff_Brox)) return only(AddHole_Brox);
    // Once AddBlock_Brox is unlocked, a second block means BreakOff_Brox or nothing, and no second
    // block leads to the random pick. Before that, BreakOff_Brox wins whenever it is listed.
    if (IsUnlocked(AddBlock_Brox) ? board->SecondBlock() != nullptr : CanSuggest(BreakOff_Brox))
        return only(BreakOff_Brox);
    return listSuggest[Random::Shared().Range(0, static_cast<int>(listSuggest.size()))];
}

void SuggestionBooster::RandomSuggestion() {
    const std::optional<Booster> chosen = isShow ? std::nullopt : Choose();
    // When Choose finds nothing, isShow stays false, so OnUpdate, its time already up, tries again
    // at each update.
    if (!chosen) return;
    BoosterSuggest = *chosen;
    LogDebug("<color=yellow> Suggest {}</color>", EnumName(BoosterSuggest));
    Screens().CanvasButtonBooster->ShowBoosterSuggestionCampaign(BoosterSuggest);
    EventBroker::Instance()->EmitSuggestBooster(BoosterSuggest);
    isShow = true;
}

} // namespace game
