#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

/// Explains the battle pass in three pictures.
class PopupBattlePassInfo : public UICanvas {
public:
    PopupBattlePassInfo();
};

} // namespace game
