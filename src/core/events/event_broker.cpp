/*
 * Holds the broker's methods that do more than raise one event: one that logs as well, and those
 * that find an event by its name.
 */
#include "core/events/event_broker.h"

namespace game {

void EventBroker::EmitEnterIngameState() const {
    OnEnterIngameState.Raise();
    LogDebug("Enter ingame state");
}

void EventBroker::RegisterDynamicEvent(std::string_view eventName, OwnerRef owner,
                                       std::function<void()> action) {
    LogDebug("<color=green>EVENT: register: {}</color>", eventName);
    // The first registration under a name creates its event, and later ones add to the same event.
    dynamicEvents[std::string(eventName)].Add(owner, std::move(action));
}

void EventBroker::EmitDynamicEvent(std::string_view eventName) const {
    const auto found = dynamicEvents.find(eventName);
    if (found == dynamicEvents.end()) return;
    LogDebug("<color=yellow>EVENT: emit: {}</color>", eventName);
    found->second.Raise();
}

void EventBroker::RemoveDynamicEvent(std::string_view eventName) {
    // erase returns the number of entries removed, so an unknown name logs nothing.
    if (dynamicEvents.erase(std::string(eventName)))
        LogDebug("<color=red>EVENT: remove: {}</color>", eventName);
}

} // namespace game
