#pragma once

#include "core/scene/singleton.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Which interstitials a level has.
struct InfoInterAds {
    int Level = 0;
    std::vector<int> Configs;
};

/// Paces the interstitials between levels, and can put a short paid break in front of one.
class InterIngame final : public Singleton<InterIngame> {
public:
    /// Whether an interstitial, or the countdown to one, was started.
    bool ShowInter(const std::string& placement);
    /// Stops a countdown.
    void CancelShowInter();
    void OnInterstitialDisplayedEvent(const std::string& adUnitId);

private:
    void OnDestroy() override;
    void BuildPanel();
    void HidePanel();
    Routine CountDown(std::string placement, float duration);

    /// Built for the first break.
    Ref<Object> panel;
    Ref<ProgressBar> progress;
    Ref<Label> text;
};

} // namespace game
