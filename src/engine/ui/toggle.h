#pragma once

#include "engine/ui/button.h"

namespace engine {

class ToggleGroup;

/// A button that a click switches on or off.
class Toggle : public Placed<Toggle, Button> {
public:
    explicit Toggle(bool isOn = false);

    bool IsOn() const { return isOn; }
    /// Switching it on switches off the others of its group.
    void SetOn(bool value, Notify notify = Notify::Yes);
    /// From now on `whenOn` is active only while it is on, and `whenOff` only while it is off.
    Toggle& SetMarks(Ref<Object> whenOn, Ref<Object> whenOff = nullptr);
    Toggle& Join(ToggleGroup& newGroup);

    Event<bool> onChanged;

private:
    void ShowMarks();

    bool isOn;
    Ref<Object> onMark;
    Ref<Object> offMark;
    Ref<ToggleGroup> group;
};

/// Toggles of which at most one is on.
class ToggleGroup : public Component {
public:
    /// The one that is on, or null.
    Toggle* Selected() const;

    /// Whether a click on the one that is on switches it off.
    bool allowsNone = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members;
};

} // namespace engine
