#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// A word of advice for a player who is stuck.
class PopupHint : public UICanvas {
public:
    PopupHint();

    /// The advice is the same in every level.
    void Init() {}

private:
    void OnCreate() override;

    Ref<Button> btnClose;
};

} // namespace game
