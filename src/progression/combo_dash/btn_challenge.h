#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class PopUpInfoText;

/// The lobby's entry to the combo dash: locked, counting down the day, or done for today.
class BtnChallenge : public Placed<BtnChallenge> {
public:
    BtnChallenge();

    void Init();

private:
    void OnClickOpenLiveopsChallenge();
    void OnClickNoticeUnlock();

    Ref<FeatureButton> m_button;
    /// Stands in for `m_button` below the feature's level.
    Ref<FeatureButton> buttonLock;
    Ref<Badge> objOn;
    Ref<Object> objOff;
    Ref<PopUpInfoText> popUpInfoText;
};

} // namespace game
