#pragma once

#include "puzzle/tutorial/tween_character_talk.h"

namespace game {

class ChainSelector;

/// The robot that explains the break-off booster while it waits for a target. Its close button gives the
/// booster back.
class CharacterBreakOff : public TweenCharacterTalk {
public:
    explicit CharacterBreakOff(ChainSelector& selector);

    /// Cancels the booster, unless the selector is locked; `back` is not run.
    void TweenMoveOut(std::function<void()> back) override;

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine ShowText(std::string text) override;

    ChainSelector& selector;
    Ref<Button> btnClose;
};

} // namespace game
