#pragma once

#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "modes/character/compass/compass.h"

namespace game {

/// The compass as the player sees it: a dark rounded strip at the top of the screen with a tick every
/// quarter turn, the south mark as a lettered disc, and a coloured dot for each observed figure.
class CompassStrip : public Placed<CompassStrip> {
public:
    static constexpr float kWidth = 720;
    static constexpr float kHeight = 96;

    CompassStrip();

    /// A marker for this figure's object, listed on the compass.
    Observe& AddMarker(Object& figure, Color color);

    Compass& compass;
    Box& strip;
    Box& southMark;
};

} // namespace game
