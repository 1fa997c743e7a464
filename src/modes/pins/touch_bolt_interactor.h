#pragma once

#include "puzzle/board/board_input.h"

namespace game {

class Screw;

/// Turns presses on a pin level into moves: one on a pin lifts it, and one on a free hole sends it there.
class TouchBoltInteractor : public BoardInput {
public:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;

    /// Lifts the pin, unless there is no hole behind it.
    void SelectScrew(Screw& screw);
    /// Sends the lifted pin there. Back into its own hole is no move.
    void SelectHole(Object& hole);
    static void InvalidInteraction();

    /// The lifted pin, or null.
    Screw* CurrentBolt() const;

private:
    void PressPin(Screw& pin);
    void PressHole(Object& hole);
    /// Does nothing when no pin is lifted.
    void PutBack();

    Ref<Screw> currentBolt;
    /// Where the lifted pin came from.
    Ref<Object> currentHole;
};

} // namespace game
