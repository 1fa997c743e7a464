#pragma once

#include <functional>
#include <vector>

#include "economy/city/city_map_state.h"

namespace game {

/// The touch rules of a map: a finger that rests for a moment on an unfinished plot starts paying into it,
/// and lifting that finger stops the payment and saves. A finger that has dragged never starts a plot. The
/// scene's interactor feeds it the touches, moves the camera by the drags and casts the rays.
class HoldToBuild {
public:
    struct PointerData {
        int id = 0;
        bool isDrag = false;
        /// Seconds since the press.
        float activeDuration = 0;
    };

    /// Seconds a finger must rest, strictly more, before it can start a plot.
    static constexpr float holdDuration = 0.1f;

    /// One a finger that is down, in the order they were pressed.
    std::vector<PointerData> activePointers;
    /// The plot being paid for, or -1.
    int currentPlot = -1;
    /// The finger that started it.
    int buildingPointerID = -1;

    void Press(int pointerId);
    /// The drag moves the camera, whether or not this finger builds; it marks the finger as dragged even
    /// while the camera is locked.
    void Drag(int pointerId);
    /// Returns whether the building finger was lifted: its plot stops and the map is saved, and the caller
    /// stops the construction sound. Another finger's release stops nothing.
    bool Release(int pointerId, CityMapState& map);

    /// Tells which plot the ray through the primary pointer hits first: -1 for nothing, for an object tagged
    /// "Floor", or for a collider without a plot. Every finger's ray goes through the primary pointer.
    using PlotUnderPointer = std::function<int()>;
    /// Every frame, after the map's payment. A plot that was finished is let go and the map saved; then the
    /// first resting finger over an unfinished plot starts it. Returns the plot started, or -1; the caller
    /// plays the construction sound.
    int Update(float deltaTime, CityMapState& map, const PlotUnderPointer& plotUnderPrimary);
};

} // namespace game
