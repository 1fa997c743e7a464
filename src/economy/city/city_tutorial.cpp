/*
 * Moves one phase from Off to Waiting to Showing; the saved done flag blocks both forward steps,
 * while EndTutorial returns to Off from any phase.
 */
#include "economy/city/city_tutorial.h"

#include "economy/city/city_map_save.h"

namespace game {

bool CityTutorial::Begin(std::vector<PlotPayment>& plots) {
    if (CityMapSave::IsTutorialDone() || plots.empty() || current != Phase::Off) return false;
    plots.front().isTutorial = true;
    current = Phase::Waiting;
    return true;
}

bool CityTutorial::StartTutorial() {
    if (CityMapSave::IsTutorialDone() || current != Phase::Waiting) return false;
    current = Phase::Showing;
    return true;
}

CityTutorial::Phase CityTutorial::EndTutorial() {
    if (!CityMapSave::IsTutorialDone()) CityMapSave::SetTutorialDone();
    // Read before the reset, or the caller would always get Off.
    const Phase ended = current;
    current = Phase::Off;
    return ended;
}

} // namespace game
