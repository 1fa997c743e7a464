#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The safe at the foot of the battle pass: a token for each milestone, paid when the last is reached.
class UIItemBank : public Placed<UIItemBank> {
public:
    UIItemBank();

    void Init(bool isAvailable);

private:
    void Claim();

    Ref<ProgressBar> imgProgress;
    Ref<Button> btnClaim;
    Ref<Image> tick;
};

} // namespace game
