#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A key that can be flown to `pointEnd`. It is out of sight whenever it becomes active.
class EffectAnimation : public Placed<EffectAnimation> {
public:
    EffectAnimation();

    void OnEnable() override;

    Ref<Object> pointEnd;
};

/// The key that a win earns for the battle pass, for the win screen. It only shows; it counts nothing.
class UIItemBattlePass : public Placed<UIItemBattlePass> {
public:
    UIItemBattlePass();
};

} // namespace game
