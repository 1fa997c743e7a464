#pragma once

#include "screens/kit/feature_button.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class EffectAnimation;
class PopUpInfoText;

/// The battle pass's entry in the lobby: locked, counting down the season, or marked as ended.
class ButtonBattlePass : public Placed<ButtonBattlePass> {
public:
    ButtonBattlePass();

    /// Also winds up a season that has ended.
    void Init();

    EffectAnimation* EffectBattlePass() const;

private:
    void OnClick();

    Ref<FeatureButton> btnBattlePass;
    Ref<Countdown> timeLeft;
    Ref<Object> endSeason;
    Ref<EffectAnimation> effectBP;
    Ref<PopUpInfoText> popUpInfoText;
};

} // namespace game
