#pragma once

#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/timer.h"

namespace engine {

class Object;

/// A behaviour of an object, made by Object::Add. The constructor may already use `object`, which is
/// where a widget builds its children; anything that reaches other components belongs in OnCreate.
class Component : public Owner {
public:
    /// Once, as soon as the object is active in the tree, even if this component is switched off.
    virtual void OnCreate() {}
    /// Whenever it becomes both enabled and active, inside the call that makes it so.
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Before each physics step.
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}
    /// Its own object has a new parent, and either kept its world transform or its local one.
    virtual void OnParentChanged(bool /*keptWorldPlace*/) {}

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or the component
    /// destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// CallAfter in this component's name.
    Timer After(float seconds, std::function<void()> action);
    Timer AfterUnscaled(float seconds, std::function<void()> action);

    Object& object;

protected:
    Component();

    /// Among components that start in the same frame, lower goes first; equal ones in the order made.
    int startOrder = 0;

private:
    friend class Lifecycle;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
};

} // namespace engine
