#pragma once

#include <vector>

#include "core/prelude.h"
#include "economy/city/hold_to_build.h"
#include "engine/scene/component.h"
#include "platform/input.h"

namespace game {

class CityBuilderCamera;
class CityBuilderManager;

/// The fingers on a map: a drag pans the camera, and a finger that rests on an unfinished plot for a
/// moment pays gold into it until that finger is lifted. Every finger is read from the platform's touches
/// by its id; a press that lands on the interface is left to it.
class CityBuilderInteractor : public Component {
public:
    /// Metres a ray reaches.
    static constexpr float kRayLength = 500;
    /// Pixels a finger may wander before it counts as a drag, so that a resting finger that trembles still
    /// builds.
    static constexpr float kDragThreshold = 8;

    HoldToBuild hold;
    Ref<CityBuilderCamera> cityBuilderCamera;

    void OnUpdate() override;

    /// The plot the primary pointer presses, or -1: the plot whose price label it is on, else the one whose
    /// site its ray meets first; nothing for the floor in front of a site, or for no site.
    int PlotUnderPrimary() const;

private:
    void ReadTouches(CityBuilderManager& manager);

    struct Finger {
        int id;
        float travelled;
        /// Window pixels: where the ground under the finger was last carried to.
        platform::ScreenPoint followed;
    };
    /// Fingers that came down on the map, with how far they have moved.
    std::vector<Finger> fingers;
};

} // namespace game
