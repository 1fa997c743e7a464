/*
 * Builds two pictures of a key: one shrunk to nothing whenever it is enabled, ready to be
 * animated, and one with a fixed "+1".
 */
#include "progression/battle_pass/key_widgets.h"

#include "screens/kit/kit.h"

namespace game {

EffectAnimation::EffectAnimation() {
    AddChild<Image>(this, "key", "icons/key").Sized(110, 110);
}

void EffectAnimation::OnEnable() {
    object.Children().front()->SetLocalScale(0);
}

UIItemBattlePass::UIItemBattlePass() {
    Sized(104, 104);
    AddChild<Image>(this, "key", "icons/key").Stretch();
    AddHeading(this, "text", "+1", 48).PinCenter(Anchor::Right, {14, 16});
}

} // namespace game
