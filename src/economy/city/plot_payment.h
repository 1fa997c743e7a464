#pragma once

#include <algorithm>

#include "economy/city/city_map_table.h"

namespace game {

/// The gold paid into one building plot while a finger holds it. A run pays the remainder over `buildTime`
/// seconds, never slower than `minPay` a second and never more than the budget holds; whole gold moves as
/// the fraction crosses whole numbers. The plot's building reads `Progress` for its "_Progress".
class PlotPayment {
public:
    explicit PlotPayment(const CityPlotData& data) : cost(data.cost), buildTime(data.buildTime) {}

    /// Gold.
    int cost = 0;
    /// Seconds.
    float buildTime = 2;
    /// Gold paid so far, the saved value.
    int paid = 0;
    /// Gold a second.
    static constexpr float minPay = 50;
    /// The remainder when the run began.
    int buildValue = 0;
    /// `paid` with its fraction, during a run.
    float paidFloat = 0;
    bool isBuilding = false;
    /// The tutorial's plot is paid from its own budget, so it costs the player nothing.
    bool isTutorial = false;
    /// The plot's own budget: `cost` at `Init`, less every payment.
    int goldReverse = 0;

    bool finished() const { return cost - paid <= 0; }
    /// 0..1.
    float Progress() const { return std::clamp(paidFloat / static_cast<float>(cost), 0.0f, 1.0f); }

    /// With `paid` read from the save.
    void Init();
    /// Only an unfinished plot starts. Returns whether it did, for the construction sound.
    bool StartBuild();
    void StopBuild() { isBuilding = false; }
    /// One frame of a run. `walletGold` is the budget unless this is the tutorial's plot. Returns the whole
    /// gold paid in, which is what leaves the wallet; 0 when nothing is due or the budget is empty, which
    /// ends the run. A run that pays the last gold ends too.
    int Advance(float deltaTime, int walletGold);
};

} // namespace game
