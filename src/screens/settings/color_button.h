#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Recolours a button's pictures and texts for being enabled or disabled, and its texts for the theme.
class ColorButton : public Component {
public:
    void SetDisable(bool isDisable);

    std::vector<Ref<Graphic>> listImage;
    std::vector<Ref<Graphic>> listText;
    Color disableColor = Color::Hex(0xA4A3B5);
    Color enableColor = kWhite;
    Color enableColorLight = kWhite;

private:
    void OnStart() override;
    void ColorTexts(bool isLightTheme);

    /// The last value given to SetDisable.
    bool tmpStatus = false;
};

} // namespace game
