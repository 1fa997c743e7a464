#pragma once

#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Looks after the dot of the calendar's entry, which shows while a day is left to play.
class ButtonDailyChallenge : public Component {
public:
    /// Without `m_button` the entry opens the calendar by itself, as the lobby's tab does.
    explicit ButtonDailyChallenge(Object& notification, Button* m_button = nullptr);

    void Init();

private:
    Ref<Object> notification;
};

} // namespace game
