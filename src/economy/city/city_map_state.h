#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/city/city_maps.h"
#include "economy/city/city_tutorial.h"
#include "economy/city/plot_payment.h"

namespace game {

/// What counting the finished plots did.
struct CityProgress {
    /// A map that was locked until now: the notice announces it and the selectors open its card.
    std::optional<int> unlockedMap;
    /// The phase of the tutorial that a finished plot ended; the scene undoes what it did for it.
    CityTutorial::Phase tutorialEnded = CityTutorial::Phase::Off;
};

/// What a frame of payment did, for the scene's sounds, site and finish tween.
struct CityPaymentFrame {
    /// Gold paid into plots, from the wallet or the tutorial's budget.
    int paid = 0;
    /// The plot that was finished, or -1. The finish sound plays, and the building's tween.
    int finishedPlot = -1;
    /// A run that ended without finishing, because the budget was empty: the construction sound stops.
    bool ranDry = false;
    /// Of the plot that ran dry: the gold still due.
    int dueWhenDry = 0;
    /// After a finish.
    CityProgress progress;
};

/// The rules of a loaded map: its plots, their payment, the save, the count of finished buildings, the unlock
/// of the next map and the tutorial. The map scene's manager owns one; its plots, interactor and panels read
/// it.
class CityMapState {
public:
    static constexpr const char* kSpendSource = "construct_building";

    /// The current map of `maps`. Nothing is read until Enter.
    explicit CityMapState(CityMaps& maps);

    CityMaps& maps;
    /// Its place in the list, which stays when another map becomes current.
    int mapIndex;
    const CityBuilderMap& map;
    /// In the map's order, which is the save's.
    std::vector<PlotPayment> buildingPlots;
    CityTutorial tutorial;

    /// The map's first frame: a map never entered is saved with nothing paid, then every plot's `paid` is
    /// read back, the progress counted (which may unlock the next map), and the tutorial begun if it is due.
    CityProgress Enter();

    int FinishedCount() const;
    int TotalCount() const { return static_cast<int>(buildingPlots.size()); }
    /// For the info panel: "finished / total".
    std::string ProgressText() const;

    /// The indented list of every plot's `paid`, under the map's key.
    void SaveData() const;

    /// Starts paying into an unfinished plot; false for a finished one or an index outside the map.
    bool StartBuild(int plot);
    void StopBuild(int plot);

    /// One frame: pays into every plot that is building. Gold taken from the wallet and the plots' `paid` are
    /// written in the same frame, so that a kill neither loses nor makes gold; a frame that pays nothing
    /// writes nothing.
    CityPaymentFrame Update(float deltaTime);

    /// Counts the finished plots: any ends the tutorial, and all of them unlock the next map.
    CityProgress UpdateProgress();
};

} // namespace game
