#pragma once

#include "puzzle/boosters/target_selector.h"

namespace game {

class TweenCharacterTalk;

/// The break-off booster's selector: a hammer breaks the bar or chain that is tapped.
class ChainSelector : public TargetSelector {
public:
    ChainSelector();

    void Open() override;

    /// Whether it has ever been opened.
    static bool GetUseChainSelector();
    static void SetUseChainSelector();

private:
    void OnTap(Vec2 screenPoint) override;
    bool BringsPauseButtonBack() const override;

    Ref<TweenCharacterTalk> talkBreak;
};

} // namespace game
