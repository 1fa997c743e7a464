#pragma once

#include "puzzle/board/board_input.h"

namespace game {

class DCHexSortHole;
class DCHexSortScrew;

/// Turns presses on the hex-sort board into moves: one lifts a screw, the next drops it or puts it back.
class DCHexSortInteractor : public BoardInput {
public:
    void OnPointerDown(const PointerEvent& event) override;

    /// Lifts it, if it stands in its hole.
    void SelectScrew(DCHexSortScrew& screw);
    /// Drops the held screw into an empty hole.
    void SelectHole(DCHexSortHole& hole);
    static void InvalidInteraction();

private:
    void PressScrew(DCHexSortScrew& screw);
    void PressHole(const Object& hit);
    void PutBack();

    /// The lifted screw and where it came from. Both go with their level.
    Ref<DCHexSortScrew> currentScrew;
    Ref<DCHexSortHole> currentHole;
};

} // namespace game
