#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A few words on a white bubble. Its pivot is the tip of its tail, so it grows from what it points at.
class SpeechBubble : public Placed<SpeechBubble> {
public:
    /// `tail` is the side that it points from.
    explicit SpeechBubble(std::string text, Anchor tail = Anchor::Bottom);

    /// Grows from nothing, stays, then goes; in game time. A new call starts over.
    void PopUp(float growSeconds, float holdSeconds);
    /// Shrinks and hides it.
    void ShowOff();

    Ref<Label> label;

private:
    Tween motion;
};

/// A hidden bubble that points down at the top of its parent.
SpeechBubble& AddBubbleAbove(ParentObject parent, std::string name, std::string text);

} // namespace game
