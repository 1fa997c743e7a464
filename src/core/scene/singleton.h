#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// Lets a singleton be made on first use. Declare it in the class:
///
///     static constexpr SingletonAttribute kSingleton{"Popup/WaitingCanvas", true};
struct SingletonAttribute {
    /// Its last part names the object.
    std::string_view Name;
    /// Whether the object outlives scene loads.
    bool IsDontDestroy = false;

    Object& CreateObject() const;
    /// Makes an object that came with a scene last as long as one made here.
    void Adopt(Object& object) const;
};

/// Base of a component of which there is only one: the first made stays, and a later one destroys its object.
template <class T>
class Singleton : public Component {
public:
    /// Null when there is none and `T` has no `kSingleton` to make one by.
    static T* Instance() {
        if constexpr (kHasAttribute<>) {
            if (!instance) T::kSingleton.CreateObject().template Add<T>();
        }
        return static_cast<T*>(instance.Get());
    }

    /// Whether there is one, without making it.
    static bool Instantiated() { return static_cast<bool>(instance); }

    virtual void Init() {}

    /// An override calls this first, and sets itself up only if `isDestroy` is false.
    void OnCreate() override {
        if (!instance) instance = this;
        isDestroy = instance.Get() != this;
        if (isDestroy) {
            object.Destroy();
        } else if constexpr (kHasAttribute<>) {
            T::kSingleton.Adopt(object);
        }
        OnAwake();
    }

protected:
    Singleton() {
        if (!instance) instance = this;
    }

    /// Runs at creation, in an extra copy too.
    virtual void OnAwake() {}

    /// This is an extra copy, which goes at the end of the frame.
    bool isDestroy = false;

private:
    template <class U = T>
    static constexpr bool kHasAttribute = requires {
        U::kSingleton;
    };

    static inline Ref<Singleton> instance;
};

} // namespace game
