#pragma once

#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "modes/character/compass/compass.h"

namespace game {

/// The compass as the player sees it: a slim dark rounded strip with a tick every quarter turn, the south
/// mark as a lettered disc, and a coloured dot for each observed figure.
class CompassStrip : public Placed<CompassStrip> {
public:
    static constexpr float kWidth = 520;
    static constexpr float kHeight = 60;

    CompassStrip();

    /// A marker for this figure's object, listed on the compass.
    Observe& AddMarker(Object& figure, Color color);

    Compass& compass;
    Box& strip;
    Box& southMark;
};

} // namespace game
