#pragma once

#include "engine/math/math.h"
#include "puzzle/commands/command.h"

namespace game {

class BroxBaseBlock;
class BroxScrew;
class HoleBlockBrox;

/// Pulls a screw out, flies it to the hole reserved for it and pushes it in: 0.45 s at a ratio of 1,
/// paused or not. It waits for as long as the screw is still moving.
class BroxMoveCommand final : public ICommand {
public:
    BroxMoveCommand(BroxScrew& screw, BroxBaseBlock& checkBlock, HoleBlockBrox& holeDestination,
                    float timeRatio, float timeDelayPullOut);

    void Execute() override;
    bool IsExecuting() const { return isExecuting; }

    const Ref<BroxScrew> screw;
    const Ref<BroxBaseBlock> CheckBlock;
    const Ref<HoleBlockBrox> holeDestinaiton;
    /// Where the screw stood, and the layer of the ring that it held there.
    const Vec3 OldPositionScrew;
    const int OldLayer;

private:
    void Finish();

    float ratio;
    float timeDelayPullOut; // Seconds.
    bool isExecuting = false;
};

} // namespace game
