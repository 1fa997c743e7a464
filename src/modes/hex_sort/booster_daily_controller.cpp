/*
 * Swaps misplaced screws into holes of their own colour by finding a cycle of colours, and keeps
 * the lightbulb's state in step between the interface and the board. Both boosters start from
 * broker events. A swap runs in a fixed order: BuildGraph fills the graph from the board,
 * AllCyclic walks it and leaves the chosen cycle in listColorAnswer, and SwapMinimumScrew turns
 * that into moves.
 */
#include "modes/hex_sort/booster_daily_controller.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "modes/hex_sort/dc_hex_sort_hole.h"
#include "puzzle/boosters/canvas_button_booster.h"
#include "puzzle/boosters/ui_booster_daily.h"
#include "screens/router/ui_controller.h"

namespace game {

/// A depth-first walk from one vertex.
struct BoosterDailyController::Search {
    // Stays set for the whole walk, so each vertex is expanded once per start; isOnPath is cleared
    // again on the way back.
    std::vector<bool> isVisited;
    std::vector<bool> isOnPath;
    std::vector<Color> path;
};

void BoosterDailyController::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnActiveBoosterSwap.Add(this, &BoosterDailyController::ActiveSwapColorScrews);
    broker.OnActiveLightbulb.Add(this, &BoosterDailyController::ActiveLightbulb);
    broker.CancelActiveLightbulb.Add(this, &BoosterDailyController::CancelLightbulb);
    broker.OnLoadNewLevel.Add(this, [this] {
        // Goes through the interface and leaves useLightBulb alone here; CancelLightbulb clears
        // the flag when CancelActiveLightbulb is raised.
        if (useLightBulb) Screens().UIBoosterDaily->CancelLightbulb();
    });
}

void BoosterDailyController::ActiveSwapColorScrews() {
    const DCHexSortManager* board = DCHexSortManager::Instance();
    if (!board) return;
    BuildGraph(*board);
    // A cycle is found once from each of its colours, and has at least two.
    if (AllCyclic() < 2) return LogError("No Screw can Swap");
    SwapMinimumScrew(board->MisplacedHoles());
}

// Makes one vertex for each hole colour, with an edge to the colour of the screw in each misplaced
// hole. A red hole that holds a blue screw gives red an edge to blue. allColor and graphColor
// share their indices, so both are rebuilt together.
void BoosterDailyController::BuildGraph(const DCHexSortManager& board) {
    allColor.clear();
    for (const DCHexSortHole* hole : board.GetListHoles()) {
        if (std::ranges::count(allColor, hole->color) == 0) allColor.push_back(hole->color);
    }
    allColor.push_back(kBlack);

    graphColor.clear();
    for (Color color : allColor) graphColor.push_back({color});
    for (DCHexSortHole* hole : board.MisplacedHoles()) {
        GraphColor& vertex = graphColor[GetIdColor(hole->color)];
        vertex.ListColorAdjust.push_back(hole->currentScrew->color);
        vertex.ListScrewInHole.emplace_back(hole);
    }
}

// Returns how many times a cycle was recorded, not how many different ones there are: red and blue
// screws in each other's holes count as 2, once from each start. On 0 it returns before touching
// listColorAnswer, so the caller must check the result first.
int BoosterDailyController::AllCyclic() {
    allCycle.clear();
    for (int start = 0; start < std::ssize(allColor); ++start) {
        StartColor = allColor[start];
        Search search{std::vector(allColor.size(), false), std::vector(allColor.size(), false)};
        CyclicUtil(start, 0, search);
    }
    if (allCycle.empty()) return 0;

    const std::vector<Color>& cycle =
        std::ranges::min_element(allCycle, {}, &InforCyclicInGraph::Length)->ColorCyclic;
    listColorAnswer.clear();
    // Pairs a hole's colour with the colour of the screw in it, wrapping at the end: red, blue,
    // yellow gives red-blue, blue-yellow, yellow-red.
    for (size_t i = 0; i < cycle.size(); ++i)
        listColorAnswer.push_back({cycle[i], cycle[(i + 1) % cycle.size()]});
    return static_cast<int>(allCycle.size());
}

void BoosterDailyController::CyclicUtil(int vertex, int depth, Search& search) {
    // Must come before the visited check, as the start is itself visited when the walk returns to
    // it. For red and blue swapped, the walk reaches red again at depth 2 with both colours on the
    // path.
    if (search.isOnPath[vertex] && allColor[vertex] == StartColor) allCycle.push_back({search.path, depth});
    if (search.isVisited[vertex]) return;

    search.path.push_back(allColor[vertex]);
    search.isVisited[vertex] = true;
    search.isOnPath[vertex] = true;
    for (Color next : graphColor[vertex].ListColorAdjust) CyclicUtil(GetIdColor(next), depth + 1, search);
    search.isOnPath[vertex] = false;
    search.path.pop_back();
}

int BoosterDailyController::GetIdColor(Color color) const {
    const auto found = std::ranges::find(allColor, color);
    return found == allColor.end() ? 0 : static_cast<int>(found - allColor.begin());
}

void BoosterDailyController::SwapMinimumScrew(const DCHexSortManager::Holes& misplaced) {
    if (listColorAnswer.size() < 2) return LogDebug("No More Swap");

    std::vector<DCHexSortHole*> holes;
    for (const PairScrewHoles& step : listColorAnswer) {
        // The result is used unchecked: each pair came from an edge of the graph, so `misplaced`
        // has to be the same holes that BuildGraph saw.
        holes.push_back(*std::ranges::find_if(misplaced, [&](const DCHexSortHole* hole) {
            return hole->color == step.ColorHole && hole->currentScrew->color == step.ColorScrew;
        }));
    }
    std::vector<DCHexSortScrew*> screws;
    // All the screws are lifted before the first is sent, since each target hole is also the
    // source of another move.
    for (DCHexSortHole* hole : holes) screws.push_back(&DCHexSortManager::Instance()->Lift(*hole));
    LogDebug("Hole: {}, Screw:{}", holes.size(), screws.size());
    // Screw i has the colour of the next hole in the cycle, so it goes there, and the last one
    // goes to the first hole.
    for (size_t i = 0; i < holes.size(); ++i)
        MoveWithCommand(*holes[i], *holes[(i + 1) % holes.size()], *screws[i]);
}

void BoosterDailyController::MoveWithCommand(DCHexSortHole& from, DCHexSortHole& to, DCHexSortScrew& screw) {
    DCHexSortManager::Instance()->Send(screw, from, to, QueueType::Concurrent);
}

void BoosterDailyController::ActiveLightbulb() {
    if (!DCHexSortManager::Instance()) return;
    Screens().UIBoosterDaily->ActiveLightbulb();
    SetLightBulb(true);
}

void BoosterDailyController::CancelLightbulb() {
    SetLightBulb(false);
}

void BoosterDailyController::SetLightBulb(bool isOn) {
    useLightBulb = isOn;
    Screens().CanvasButtonBooster->SetDisableBoosterDaily(isOn);
    // The board may be missing when the bulb is cancelled; the flag and the buttons are updated
    // all the same.
    if (DCHexSortManager* board = DCHexSortManager::Instance()) board->isActiveLightBulb = isOn;
}

} // namespace game
