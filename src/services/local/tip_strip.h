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

private:
    void ShowNextTip();

    Ref<Image> picture;
    Ref<Label> txtTip;
};

} // namespace game
