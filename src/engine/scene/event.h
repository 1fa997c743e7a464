#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// Names one listener, for removing it. The default value names none.
enum class ListenerId : uint64_t {};

/// How many listeners all events hold.
int ListenerCount();

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    void Remove(ListenerId id);
    /// Removes every listener added in this owner's name.
    void Remove(OwnerRef owner);
    void Clear() { listeners.clear(); }
    bool IsEmpty() const;

protected:
    using Thunk = std::function<void(void* arguments)>;
    ListenerId AddThunk(OwnerRef owner, Thunk thunk, bool once);
    void Dispatch(void* arguments) const;

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners;
};

/// Calls its listeners in the order they were added. A listener ends with its owner; one added or
/// removed during a raise counts from the next.
///
///     button.onClick.Add(this, &Shop::Buy);
///     broker.OnGold.Add(this, [this](int gold) { ... });
template <class... Args>
class Event : public EventBase {
public:
    /// The listener may take the event's arguments or none.
    template <class F>
    ListenerId Add(OwnerRef owner, F listener) {
        return AddThunk(owner, Wrap(std::move(listener)), false);
    }

    template <class T, class M>
    requires std::is_member_function_pointer_v<M> ListenerId Add(T* owner, M method) {
        if constexpr (std::is_invocable_v<M, T*, Args&...>) {
            return Add(OwnerRef(owner), [=](Args&... args) { (owner->*method)(args...); });
        } else {
            return Add(OwnerRef(owner), [=] { (owner->*method)(); });
        }
    }

    /// As Add, for the next raise only.
    template <class F>
    ListenerId AddOnce(OwnerRef owner, F listener) {
        return AddThunk(owner, Wrap(std::move(listener)), true);
    }

    void Raise(Args... args) const {
        Arguments arguments(args...);
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class F>
    static Thunk Wrap(F listener) {
        return [listener = std::move(listener)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<F&>) {
                listener();
            } else {
                std::apply(listener, *static_cast<Arguments*>(arguments));
            }
        };
    }
};

} // namespace engine
