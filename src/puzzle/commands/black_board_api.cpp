/*
 * Finds objects by name through references that can outlive them, and wipes the board whenever a
 * new level loads.
 */
#include "puzzle/commands/black_board_api.h"

#include "core/events/event_broker.h"

namespace game {

Object* Blackboard::GetObject(const std::string& name) const {
    const auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second.Get();
}

void BlackBoardAPI::OnStart() {
    EventBroker::Instance()->OnLoadNewLevel.Add(this, &BlackBoardAPI::Clear);
}

} // namespace game
