#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// Looks at the network now and then, and freezes the game behind a notice while there is none.
class PopupNoInternet : public Component {
public:
    PopupNoInternet();

    /// Seconds of real time between two checks.
    float interval = 10;
    Object& notice;

private:
    void OnStart() override { StartRoutine(Watch(interval)); }
    Routine Watch(float seconds);
    void SetOffline(bool offline);

    bool isOffline = false;
};

} // namespace game
