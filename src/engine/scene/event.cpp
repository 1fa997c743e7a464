/*
 * Keeps an event's listeners as shared records in the order added and calls them through one
 * untyped argument pointer. A record whose owner is gone is skipped by Dispatch and erased by the
 * next AddThunk.
 */
#include "engine/scene/event.h"

#include <algorithm>

namespace engine {
namespace {

// Follows the records' lifetimes, so one removed during a raise still counts until Dispatch drops
// its snapshot.
int listenerCount = 0;
uint64_t lastId = 0;

} // namespace

struct EventBase::Listener {
    Listener(OwnerRef owner, Thunk thunk, bool once) : owner(owner), thunk(std::move(thunk)), once(once) {
        ++listenerCount;
    }
    ~Listener() { --listenerCount; }

    ListenerId id{++lastId};
    OwnerRef owner;
    Thunk thunk;
    bool once;
};

int ListenerCount() {
    return listenerCount;
}

ListenerId EventBase::AddThunk(OwnerRef owner, Thunk thunk, bool once) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    return listeners.emplace_back(std::make_shared<Listener>(owner, std::move(thunk), once))->id;
}

void EventBase::Remove(ListenerId id) {
    std::erase_if(listeners, [id](const auto& listener) { return listener->id == id; });
}

void EventBase::Remove(OwnerRef owner) {
    std::erase_if(listeners, [&](const auto& listener) { return listener->owner.Get() == owner.Get(); });
}

bool EventBase::IsEmpty() const {
    return std::none_of(listeners.begin(), listeners.end(),
                        [](const auto& listener) { return listener->owner.Get() != nullptr; });
}

void EventBase::Dispatch(void* arguments) const {
    // A listener may change the list, or destroy the event itself.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        if (!listener->owner) continue;
        // Cleared before the call, so a listener that raises the same event again is not called a
        // second time.
        if (listener->once) listener->owner = nullptr;
        listener->thunk(arguments);
    }
}

} // namespace engine
