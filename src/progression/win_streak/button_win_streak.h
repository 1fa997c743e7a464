#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class PopUpInfoText;

/// The win streak's entry in the lobby, there only while the streak's window is on.
class ButtonWinStreak : public Placed<ButtonWinStreak> {
public:
    ButtonWinStreak();

    void Init();

private:
    void ActionButton();

    Ref<FeatureButton> actionBtn;
    Ref<Badge> currentStreakTxt;
    Ref<Countdown> timeLeft;
    Ref<PopUpInfoText> infoObj;
};

} // namespace game
