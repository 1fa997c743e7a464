#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"

namespace game {

class SpeechBubble;
class TouchButton;

/// Greys a booster button of the daily challenge, and shows its one-time hint.
class SetupColorButton : public Component {
public:
    explicit SetupColorButton(TouchButton& button);

    /// For a booster that has yet to be taught, or just has been.
    void Init(bool isDisable);
    /// For while the light bulb runs.
    void SetDisable(bool isDisable);

    void ShowtutDaily();
    void ShowOff();
    /// A press puts the hint away.
    void Apply();

    /// Optional.
    Ref<SpeechBubble> hintMessage;
    Ref<Graphic> mainImage;
    /// The count, its disc and the video sign.
    std::vector<Ref<Graphic>> badgeParts;
    Color disableColor = Color::Hex(0xC4C3D2);
    Color disableColorMain = Color::Hex(0xC4C3D2, 0.55f);
    Color enableColor = kWhite;

private:
    TouchButton& btnBooster;
};

} // namespace game
