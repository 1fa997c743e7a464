#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The first visit's hint over a map: a ring where the free plot is to stand on screen, a finger that holds
/// it, and a word of what to do. Hidden until the tutorial starts.
///
/// The map scene hides `hideElement` as the tutorial begins (ShowInteraction false), then after the wait
/// calls StartTutorial, moves its camera until the plot lies under FocusPoint (or as near as the camera's
/// bounds allow), and calls PlayHint with where the plot then stands.
/// EndTutorial undoes all of it.
class CityBuilderTutorial : public Placed<CityBuilderTutorial> {
public:
    CityBuilderTutorial();

    /// Shows or hides every object of `hideElement`.
    void ShowInteraction(bool shown);
    void StartTutorial();
    /// The finger's loop over `screenPoint` (window pixels): press, hold while the ring grows, let go.
    void PlayHint(Vec2 screenPoint);
    void EndTutorial();
    /// Where the plot should appear, in window pixels from the top left: the point to cast the ray through.
    Vec2 FocusPoint() const;

    /// Its position is where the tutorial's plot should appear on screen.
    Rect& worldFocusPoint;
    Image& glow;
    Image& ring;
    Image& hand;
    Rect& bubble;
    std::vector<Ref<Object>> hideElement;

private:
    Sequence anim;
};

} // namespace game
