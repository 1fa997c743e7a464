#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace engine {
class TextRenderer;
}

namespace game {

class Screw;

/// A marker that shows at which step its pin should be moved. Its object is inactive until it is shown.
class HintObject : public Component {
public:
    HintObject();

    /// Unless its pin has moved away sideways.
    void ShowHint();
    /// Hides it if this is its pin.
    void CheckScrew(const Screw* screw);
    void HideHint();

    void BakeScrew(Screw& screw);
    void BakeNumber();

    int hintNumber = 0;

private:
    Ref<Screw> screwOwner;
    Object& hintBGImage;
    TextRenderer& hintNumberText;
};

/// A level's markers, with their places and their pins in the same order.
class HintEditor : public Component {
public:
    std::vector<Ref<Object>> posList;
    std::vector<Ref<HintObject>> hints;
    std::vector<Ref<Screw>> screws;
};

/// Shows the markers for the hint booster, and takes each away when its pin is lifted or removed.
class HintController : public Component {
public:
    explicit HintController(HintEditor& hintEditor) : hintEditor(hintEditor) {}
    void OnStart() override;

    const std::vector<Ref<HintObject>>& HintsObjects() const { return hintEditor.hints; }
    void ActivateHint();
    void RemoveHintNumber(Screw* screw);
    /// Does nothing: markers go one by one, with their pins.
    void DeActiveHint() {}

private:
    HintEditor& hintEditor;
};

} // namespace game
