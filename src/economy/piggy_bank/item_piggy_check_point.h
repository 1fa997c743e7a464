#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A tag with an amount, pointing at its place on the piggy bank's bar.
class ItemPiggyCheckPoint : public Placed<ItemPiggyCheckPoint> {
public:
    explicit ItemPiggyCheckPoint(bool isAboveBar);

    void Init(float amount);
    void ToggleReach(bool isReached);

    float currentCheckPoint = 0;

private:
    Ref<Box> pointer;
    Ref<Box> imgBorder;
    Ref<Label> txtAmount;
};

} // namespace game
