#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"

namespace game {

/// How a round is played, shown once to a first-time player as play begins: a thumb on the left that drags
/// to run, and one on the right that holds to strike and drags to turn. It goes at the player's first
/// finger or key, and is remembered so that it never shows again; the round waits for it.
class ControlsHint : public Placed<ControlsHint> {
public:
    /// 1 once the hint has been seen through.
    static constexpr const char* kShownKey = "ArenaControlsHint";

    ControlsHint();

    /// Shows the hint unless it has been seen through before.
    void ShowOnce();
    bool IsShown() const { return object.IsActive(); }

    void OnUpdate() override;

private:
    /// The frame it was shown in, whose input put play in motion and is not the player's answer to it.
    int64_t shownFrame = -1;
};

} // namespace game
