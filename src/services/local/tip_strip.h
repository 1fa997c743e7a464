#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The local banner: one line of advice, which changes now and then.
class TipStrip final : public Placed<TipStrip> {
public:
    static constexpr float kHeight = 100;

    TipStrip();

    /// A tip for the game that is being played: a change from the puzzle to an arena or back shows a new one.
    void OnLateUpdate() override;

private:
    void ShowNextTip();

    bool showsArenaTip = false;

    Ref<Image> picture;
    Ref<Label> txtTip;
};

} // namespace game
