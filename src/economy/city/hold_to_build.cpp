/*
 * Keeps the list of fingers that are down and lets one of them at a time pay into one plot. Press
 * and Drag maintain the list, Update picks the finger that starts, and either Release or a
 * finished plot ends the payment and saves the map.
 */
#include "economy/city/hold_to_build.h"

#include <algorithm>

namespace game {

void HoldToBuild::Press(int pointerId) {
    activePointers.push_back({.id = pointerId});
}

void HoldToBuild::Drag(int pointerId) {
    for (PointerData& pointer : activePointers)
        if (pointer.id == pointerId) pointer.isDrag = true;
}

bool HoldToBuild::Release(int pointerId, CityMapState& map) {
    const auto first = std::ranges::find(activePointers, pointerId, &PointerData::id);
    if (first != activePointers.end()) activePointers.erase(first);
    // Also false when the plot was finished under this finger and Update has already let it go and
    // saved.
    if (pointerId != buildingPointerID || currentPlot < 0) return false;
    map.StopBuild(currentPlot);
    currentPlot = -1;
    map.SaveData();
    return true;
}

int HoldToBuild::Update(float deltaTime, CityMapState& map, const PlotUnderPointer& plotUnderPrimary) {
    if (currentPlot >= 0 && map.buildingPlots[currentPlot].finished()) {
        currentPlot = -1;
        map.SaveData();
    }
    int started = -1;
    for (PointerData& pointer : activePointers) {
        pointer.activeDuration += deltaTime;
        if (currentPlot >= 0 || pointer.isDrag || !(pointer.activeDuration > holdDuration)) continue;
        const int plot = plotUnderPrimary();
        if (!map.StartBuild(plot)) continue;
        currentPlot = started = plot;
        buildingPointerID = pointer.id;
    }
    return started;
}

} // namespace game
