#pragma once

#include "progression/rewards/gift_cells.h"

namespace game {

/// The bubble that unrolls over a box to show what it holds, and rolls up again by itself.
class UIInforComboBox : public Placed<UIInforComboBox> {
public:
    /// It stands on its own position and unrolls from `side`, which is Left or Right.
    explicit UIInforComboBox(Anchor side);

    /// Ignored while it is open or closing.
    void Open(const InfoPackage& box);

    void OnDisable() override { Reset(); }

private:
    Routine ShowContents(InfoPackage box);
    void Reset();

    Anchor side;
    Ref<Image> arrow;
    Ref<Box> bg;
    std::vector<Ref<ItemChallengePrize>> prizes;
    bool isInPopUp = false;
};

} // namespace game
