#pragma once

#include <vector>

#include "economy/city/plot_payment.h"

namespace game {

/// The first-visit tutorial's rules: on entering a map before "CityBuilderTut" exists, plot 0 is built free
/// and, after a short wait, the camera is taken to it with a hint; the first finished plot of any map ends
/// it.
class CityTutorial {
public:
    /// Seconds between entering the map and the hint.
    static constexpr float kStartDelay = 0.8f;

    enum class Phase {
        Off,
        /// Plot 0 is free and the map's buttons are hidden; the hint has not shown yet.
        Waiting,
        /// The hint shows and the camera is locked.
        Showing,
    };

    Phase phase() const { return current; }

    /// At the end of a map's first frame. Unless the tutorial is over, or the map has no plot, plot 0 becomes
    /// the free one. Returns whether it began: the scene hides its elements and calls StartTutorial after
    /// kStartDelay.
    bool Begin(std::vector<PlotPayment>& plots);
    /// Does nothing once "CityBuilderTut" exists, since a plot can be finished during the wait. Returns
    /// whether the hint is to show: the scene locks the camera and takes it to plot 0.
    bool StartTutorial();
    /// Once a plot is finished, whether or not the hint showed: stores "CityBuilderTut". Returns the phase
    /// that ended, so that the scene undoes what it did for it: shows its elements again after Waiting, and
    /// also unlocks the camera and hides the hint after Showing.
    Phase EndTutorial();

private:
    Phase current = Phase::Off;
};

} // namespace game
