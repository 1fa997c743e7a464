#pragma once

#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Base of a lobby entry that opens something and can ask for attention. A subclass builds its look in
/// its constructor and sets `actionBtn` and `notification`; its overrides call the base first.
class CommonButton : public Component {
public:
    virtual bool notiCondition() const { return false; }
    void OnEnable() override;
    void OnDisable() override;
    virtual void Init();
    virtual void ActionButton();

    Ref<Button> actionBtn;
    Ref<Object> notification;
};

/// Gives the button on its object the standard click.
class ButtonClickSound : public Component {
    void OnStart() override;
};

} // namespace game
