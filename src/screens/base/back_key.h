#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace game {

/// Turns Escape into a tap on the frontmost screen's own close or back button.
class BackKey : public Component {
    void OnUpdate() override;
};

} // namespace game
