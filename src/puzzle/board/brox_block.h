#pragma once

#include "puzzle/board/brox_base_block.h"

namespace game {

class SlabRenderer;

/// A coloured target block of the queue. Once it is full it shuts its lid and flies out.
class BroxBlock final : public BroxBaseBlock {
public:
    BroxBlock(Color color, const std::vector<TypeHole>& holes);

    /// In world units.
    static float Width(int holes);

    void SetColor(const Palette& palette) override;
    HoleBlockBrox* AddScrewToBlock(const BroxScrew& screw) const override;
    void CheckComplete() override;
    /// Flies out in 0.9 s, paused or not, and then tells the board.
    void Complete() override;

    Color color;

private:
    void Paint();
    void FinishFlight();

    SlabRenderer& body;
    Object& lidObj;
    SlabRenderer& lid;
    Object& wind;
    Object& wind2;
};

} // namespace game
