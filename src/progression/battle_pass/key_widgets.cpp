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
    Sized(200, 110);
    AddChild<Image>(this, "key", "icons/key").Pin(Anchor::Left).Sized(104, 104);
    AddCaption(this, "text", "+1", 64).Pin(Anchor::Right);
}

} // namespace game
