/*
 * Moves gold from the wallet into a map's plots frame by frame and turns finished plots into
 * unlocks. Enter must run first, because it fills each plot's paid from the save; StartBuild then
 * marks a plot as building, and Update advances it until it finishes, runs dry or is stopped. A
 * frame that pays anything ends by writing the whole list through SaveData.
 */
#include "economy/city/city_map_state.h"

#include <algorithm>

#include "core/wallet/profile.h"
#include "economy/city/city_map_save.h"

namespace game {

// mapIndex must stay declared before map, since members initialise in that order and map is looked
// up by it.
CityMapState::CityMapState(CityMaps& maps)
    : maps(maps), mapIndex(maps.currentMapIndex), map(maps.maps[mapIndex]) {
    for (const CityPlotData& plot : map.plots) buildingPlots.emplace_back(plot);
}

CityProgress CityMapState::Enter() {
    if (!CityMapSave::IsEntered(map)) SaveData();
    const std::vector<int> paid = CityMapSave::ReadPaid(map);
    for (size_t i = 0; i < buildingPlots.size(); ++i) {
        buildingPlots[i].paid = paid[i];
        buildingPlots[i].Init();
    }
    // Before the tutorial: a finished plot means it is over, even if its key was lost.
    const CityProgress progress = UpdateProgress();
    tutorial.Begin(buildingPlots);
    return progress;
}

int CityMapState::FinishedCount() const {
    return static_cast<int>(std::ranges::count_if(buildingPlots, &PlotPayment::finished));
}

std::string CityMapState::ProgressText() const {
    return std::to_string(FinishedCount()) + " / " + std::to_string(TotalCount());
}

void CityMapState::SaveData() const {
    std::vector<int> paid;
    for (const PlotPayment& plot : buildingPlots) paid.push_back(plot.paid);
    CityMapSave::WritePaid(map, paid);
}

bool CityMapState::StartBuild(int plot) {
    return plot >= 0 && plot < TotalCount() && buildingPlots[plot].StartBuild();
}

void CityMapState::StopBuild(int plot) {
    if (plot >= 0 && plot < TotalCount()) buildingPlots[plot].StopBuild();
}

CityPaymentFrame CityMapState::Update(float deltaTime) {
    CityPaymentFrame frame;
    for (int i = 0; i < TotalCount(); ++i) {
        PlotPayment& plot = buildingPlots[i];
        if (!plot.isBuilding) continue;
        // The wallet is read anew for each plot: with 10 gold, a first plot that takes 7 leaves
        // the second a budget of 3.
        const int delta = plot.Advance(deltaTime, Profile::GetGold());
        if (delta > 0 && !plot.isTutorial) Profile::AddGold(-delta, kSpendSource);
        frame.paid += delta;
        if (plot.finished()) {
            frame.finishedPlot = i;
        } else if (!plot.isBuilding) {
            frame.ranDry = true;
            frame.dueWhenDry = plot.cost - plot.paid;
        }
    }
    if (frame.paid > 0) SaveData();
    if (frame.finishedPlot >= 0) frame.progress = UpdateProgress();
    return frame;
}

CityProgress CityMapState::UpdateProgress() {
    CityProgress progress;
    const int finished = FinishedCount();
    if (finished > 0) progress.tutorialEnded = tutorial.EndTutorial();
    // Enter repeats this for a completed town; UnlockNextMap then finds the key present and
    // returns nothing, so the map is announced once.
    if (finished == TotalCount()) progress.unlockedMap = maps.UnlockNextMap(mapIndex);
    return progress;
}

} // namespace game
