#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A few words on a white bubble. Its pivot is the tip of its tail, so it grows from what it points at.
/// One bubble speaks at a time: one that is shown makes the one shown before it go.
class SpeechBubble : public Placed<SpeechBubble> {
public:
    /// `tail` is the side that it points from.
    explicit SpeechBubble(std::string text, Anchor tail = Anchor::Bottom);

    /// Grows from nothing, stays, then goes; in game time. A new call starts over.
    void PopUp(float growSeconds, float holdSeconds);
    /// At once, and until it is told to go.
    void Show();
    /// Showing a bubble in any way makes the one shown before it go; a bubble that is already active and
    /// grows again calls this.
    void TakeTurn();

    void OnEnable() override { TakeTurn(); }
    /// Shrinks and hides it.
    void ShowOff();

    Ref<Label> label;

private:
    Tween motion;
};

/// A hidden bubble that points down at the top of its parent.
SpeechBubble& AddBubbleAbove(ParentObject parent, std::string name, std::string text);

} // namespace game
