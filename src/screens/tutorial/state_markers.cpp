/*
 * Follows the game in three ways: by polling its state, by one check at the start, and by broker
 * events that switch a first child.
 */
#include "screens/tutorial/state_markers.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"

namespace game {
namespace {

// A parent without children is left alone.
void ShowFirstChild(Object& parent, bool shown) {
    if (!parent.Children().empty()) parent.Children().front()->SetActive(shown);
}

} // namespace

void IngameOnly::OnUpdate() {
    const GameState state = GameManager::Instance()->CurrentGameState();
    const bool shown = state == GameState::LOBBY || state == GameState::IN_GAME;
    // Stores the new state and compares the old one, so children are touched only on a change and
    // may switch themselves in between.
    if (std::exchange(isEnable, shown) == shown) return;
    // Loops over a copy, since a child's activation may change the list.
    for (Object* child : std::vector(object.Children())) child->SetActive(shown);
}

void LevelOnly::OnStart() {
    // A maxLevel of 5 keeps the object at level 5 and destroys it at 6.
    if (maxLevel < GameManager::Instance()->DataLevel().displayLevel) object.Destroy();
}

void MoveTuts::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnSideQuestCompleted.Add(this, [this] { ShowFirstChild(object, true); });
    broker.OnExitIngameState.Add(this, [this] {
        const LevelManager* level = LevelManager::Instance();
        // After a lost level the hint stays.
        if (level && level->Result() == LevelResult::Win) ShowFirstChild(object, false);
    });
}

void StartTuts::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnLevelStart.Add(this, [this] { ShowFirstChild(object, true); });
    broker.OnSideQuestCompleted.Add(this, [this] { ShowFirstChild(object, false); });
}

} // namespace game
