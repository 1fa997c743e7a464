#pragma once

#include "engine/ui/rect.h"
#include "screens/base/ui_canvas.h"

namespace game {

/// A speech bubble that pops up for a moment, to say why a feature is locked. Pop it with `Show(true)`.
///
///     bubble = AddChild<PopUpInfoText>(button, "popUpInfoText", "Unlock Level 30", Anchor::Right);
class PopUpInfoText : public UICanvas {
public:
    enum class TypeScale { ScaleX, ScaleY, ScaleFull };

    /// It stands outside this side of its parent: Top, Left or Right.
    explicit PopUpInfoText(std::string text = {}, Anchor side = Anchor::Top);

    /// Collapses the bubble.
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;

    Ref<Label> label;
    float timeScale = 0.2f; // seconds
    float timeHide = 1;     // seconds
    TypeScale typeScale = TypeScale::ScaleFull;
    float scale = 1;

private:
    void OnDisable() override;
    void Pop();
    Routine HideLater();

    /// From a pop until the bubble has gone again.
    bool isUp = false;
};

} // namespace game
