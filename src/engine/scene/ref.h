#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

class Owner;

namespace detail {

struct Slot {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 is never issued
};

Owner* Resolve(Slot slot);
[[noreturn]] void FailEmptyRef(const char* where);

} // namespace detail

/// Something that a Ref can point at, and whose end also ends the listeners, tweens and timed calls
/// made in its name. Objects, components and scenes are owners; any other class may derive from it.
class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// False once destroyed. The memory lasts until the frame ends, so running code can still ask.
    bool IsAlive() const { return detail::Resolve(slot) != nullptr; }

protected:
    /// Empties every Ref to this.
    void Retire();

private:
    template <class>
    friend class Ref;
    detail::Slot slot;
};

/// The owner of things that last for the whole run.
Owner& WholeRun();

/// A pointer that reads as null once its target is destroyed. `T` may be incomplete where the Ref is
/// only stored or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : slot(target ? static_cast<const Owner*>(target)->slot : detail::Slot{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : slot(other.slot) {}

    T* Get() const { return static_cast<T*>(detail::Resolve(slot)); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return detail::Resolve(slot) != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::FailEmptyRef(__PRETTY_FUNCTION__);
        return *target;
    }

private:
    template <class>
    friend class Ref;
    detail::Slot slot;
};

/// As a parameter it takes `this`, a reference or any Ref.
using OwnerRef = Ref<Owner>;

} // namespace engine
