#pragma once

#include "screens/kit/feature_button.h"

namespace game {

class PopUpInfoText;

/// The lobby's way into the character mode: starts the next arena, locked with the level that opens it
/// until the player gets there. No life is taken for a round.
class BtnArena : public Placed<BtnArena, FeatureButton> {
public:
    BtnArena();

    void Init();
    bool IsLocked() const;

    Ref<PopUpInfoText> popUpInfoText;

private:
    void OnCreate() override;
    void OnClickBtnArena();
};

} // namespace game
