#pragma once

#include "engine/math/color.h"
#include "modes/hex_sort/dc_hex_sort_manager.h"

namespace game {

/// A vertex of the colour graph, in which each misplaced screw is an edge from its hole's colour to its own.
struct GraphColor {
    Color ColorVertex;
    /// The misplaced screws in holes of this colour: their colours, and their holes.
    std::vector<Color> ListColorAdjust;
    DCHexSortManager::Holes ListScrewInHole;
};

/// A cycle of the colour graph.
struct InforCyclicInGraph {
    std::vector<Color> ColorCyclic;
    int Length = 0;
};

/// One step of a cycle.
struct PairScrewHoles {
    Color ColorHole;
    Color ColorScrew;
};

/// Carries out the daily challenge's two boosters on the hex-sort board, if one is loaded.
class BoosterDailyController : public Component {
public:
    void OnStart() override;

    /// Moves the screws of the shortest colour cycle, all at once, each into a hole of its colour.
    void ActiveSwapColorScrews();
    void ActiveLightbulb();
    void CancelLightbulb();

private:
    struct Search;

    void BuildGraph(const DCHexSortManager& board);
    /// Fills `allCycle` and `listColorAnswer`, and gives the number of cycles.
    int AllCyclic();
    void CyclicUtil(int vertex, int depth, Search& search);
    /// 0 for a colour that is no vertex.
    int GetIdColor(Color color) const;
    void SwapMinimumScrew(const DCHexSortManager::Holes& misplaced);
    static void MoveWithCommand(DCHexSortHole& from, DCHexSortHole& to, DCHexSortScrew& screw);
    void SetLightBulb(bool isOn);

    std::vector<Color> allColor;
    std::vector<GraphColor> graphColor;
    std::vector<InforCyclicInGraph> allCycle;
    std::vector<PairScrewHoles> listColorAnswer;
    Color StartColor;
    bool useLightBulb = false;
};

} // namespace game
