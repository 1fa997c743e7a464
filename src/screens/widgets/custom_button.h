#pragma once

#include "engine/ui/button.h"
#include "screens/kit/palette.h"

namespace game {

/// A button whose only change of look is the colour of one graphic while it cannot be pressed.
class CustomButton : public Placed<CustomButton, Button> {
public:
    CustomButton() {
        onInteractableChanged.Add(this, [this](bool interactable) { SetDisable(!interactable); });
    }

    Color colorDisable = palette::kDisabled;
    Color colorEnable = kWhite;
    Ref<Graphic> imageDisable;

private:
    void OnEnable() override { SetDisable(!IsInteractable()); }
    void SetDisable(bool disabled) {
        if (imageDisable) imageDisable->SetColor(disabled ? colorDisable : colorEnable);
    }
};

} // namespace game
