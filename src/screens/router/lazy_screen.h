#pragma once

#include "screens/base/screen_layers.h"

namespace game {

class UICanvas;

/// The part of LazyScreen that does not depend on the screen's class.
class LazyScreenBase {
public:
    LazyScreenBase(const char* name, ScreenLayer layer = ScreenLayer::Popups) : name(name), layer(layer) {}

    /// These never build the screen.
    bool IsBuilt() const { return static_cast<bool>(screen); }
    bool IsActive() const { return screen && screen->object.IsActive(); }
    /// Null until it is built.
    UICanvas* IfBuilt() const;
    void Deactivate() const;

protected:
    /// An inactive object that fills the view.
    Object& CreateRoot() const;

    Ref<Component> screen;

private:
    const char* name;
    ScreenLayer layer;
};

/// A screen that is built, hidden, when it is first used: start-up pays only for what it shows.
/// `Arguments` go to the screen's constructor.
template <class T, auto... Arguments>
class LazyScreen : public LazyScreenBase {
public:
    using LazyScreenBase::LazyScreenBase;

    T* operator->() { return &**this; }
    T& operator*() {
        if (!screen) screen = CreateRoot().template Add<T>(Arguments...);
        return static_cast<T&>(*screen);
    }
};

} // namespace game
