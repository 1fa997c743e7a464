#pragma once

#include <string>
#include <vector>

namespace game {

/// One level of the pig, from tables/piggy_bank.json. Amounts are tickets.
struct D_PiggyBank {
    float coinVideoReward = 400;
    float bonusMultiplier = 0;
    float bankCapacity = 0;
    /// The marks on the bar. From the first the bank can be broken.
    std::vector<float> bankMiddleCheckpoint;
    /// The fills (0..1, ascending) at which the picture goes to its next stage.
    std::vector<float> percentToChangeVisual;
    /// The pig's sprite at each stage. Each has a twin that ends in "_broken".
    std::vector<std::string> arrPigSkin;
    /// Seconds.
    float tweenFillTime = 0.5f;
    /// Design pixels from the bar.
    float checkPointOffset = -70;

    int VisualStage(float fill) const;
    /// A stage beyond the list has the last sprite.
    const std::string& PigSkin(int stage) const;

    static std::vector<D_PiggyBank> LoadAll();
};

} // namespace game
