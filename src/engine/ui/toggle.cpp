/*
 * Keeps a toggle's state, marks and group in step. Clicks and callers alike go through SetOn,
 * which first turns off the group's current selection, so at most one member is on.
 */
#include "engine/ui/toggle.h"

namespace engine {

Toggle::Toggle(bool isOn) : isOn(isOn) {
    // In a group without allowsNone, a click on the selected toggle asks for true again, which
    // SetOn ignores.
    onClick.Add(this, [this] { SetOn(!IsOn() || (group && !group->allowsNone)); });
}

void Toggle::SetOn(bool value, Notify notify) {
    if (isOn == value) return;
    if (Toggle* other = value && group ? group->Selected() : nullptr) other->SetOn(false, notify);
    isOn = value;
    ShowMarks();
    if (notify == Notify::Yes) onChanged.Raise(value);
}

Toggle& Toggle::SetMarks(Ref<Object> whenOn, Ref<Object> whenOff) {
    onMark = whenOn;
    offMark = whenOff;
    ShowMarks();
    return *this;
}

Toggle& Toggle::Join(ToggleGroup& newGroup) {
    if (group) std::erase(group->members, this);
    // The newcomer yields silently to a selection already there.
    if (newGroup.Selected()) SetOn(false, Notify::No);
    group = newGroup;
    newGroup.members.emplace_back(this);
    return *this;
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}

Toggle* ToggleGroup::Selected() const {
    for (Toggle* member : members) {
        if (member && member->IsOn()) return member;
    }
    return nullptr;
}

} // namespace engine
