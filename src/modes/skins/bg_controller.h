#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace game {

/// Shows the equipped background behind every level, as the main camera's backdrop.
class BGController : public Component {
public:
    void OnStart() override;

    /// An id outside the table shows the backgrounds in turn, level by level.
    void LoadBG();
    void SetImage(int index);
};

} // namespace game
