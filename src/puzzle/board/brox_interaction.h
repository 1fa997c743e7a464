#pragma once

#include "puzzle/board/board_input.h"

namespace game {

class BroxScrew;

/// Turns presses on the main puzzle's board into moves. It sits on the main scene's input surface, and does
/// nothing in a level of another mode.
class BroxInteraction : public BoardInput {
public:
    void OnPointerDown(const PointerEvent& event) override;

    /// Whether a tap on the screw's centre would move it, given room in the holding row.
    static bool IsFree(const BroxScrew& screw);

private:
    void SelectScrew(BroxScrew& screw);
    /// The refusal of a tangle: the screw comes up and goes back in.
    void SelectTangleScrew(BroxScrew& screw, float timeRatio);
    /// The same for a partner that is covered, and can only wiggle.
    void SelectTangleConnector(BroxScrew& screw, float timeRatio);
    static void SetShaking(BroxScrew& screw, bool isShaking);
};

} // namespace game
