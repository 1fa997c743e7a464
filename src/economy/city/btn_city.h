#pragma once

#include "screens/kit/feature_button.h"

namespace game {

class PopUpInfoText;

/// The lobby's way into the city: a picture of the town that opens the map selector, locked with the level
/// that opens it until the player gets there.
class BtnCity : public Placed<BtnCity, FeatureButton> {
public:
    BtnCity();

    void Init();
    bool IsLocked() const;

    Ref<PopUpInfoText> popUpInfoText;

private:
    void OnCreate() override;
    void OnClickBtnCity();
};

} // namespace game
