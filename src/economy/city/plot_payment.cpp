#include "economy/city/plot_payment.h"

#include <algorithm>
#include <cmath>

namespace game {

void PlotPayment::Init() {
    goldReverse = cost;
    paidFloat = static_cast<float>(paid);
    isBuilding = false;
}

bool PlotPayment::StartBuild() {
    if (finished()) return false;
    buildValue = cost - paid;
    isBuilding = true;
    paidFloat = static_cast<float>(paid);
    return true;
}

int PlotPayment::Advance(float deltaTime, int walletGold) {
    if (!isBuilding) return 0;
    const int budget = isTutorial ? goldReverse : walletGold;
    // A wallet below 0 would otherwise make the step negative and pay gold back.
    if (budget <= 0) {
        isBuilding = false;
        return 0;
    }
    float step = static_cast<float>(buildValue) / buildTime * deltaTime;
    step = std::min(std::max(step, minPay * deltaTime), static_cast<float>(budget));
    if (static_cast<int>(std::floor(paidFloat + step)) > cost) step = static_cast<float>(cost) - paidFloat;
    paidFloat += step;
    // Never more than the budget, whatever the rounding of the fraction.
    const int delta =
        std::clamp(static_cast<int>(std::floor(paidFloat)) - paid, 0, std::min(budget, cost - paid));
    goldReverse -= delta;
    paid += delta;
    if (finished()) isBuilding = false;
    return delta;
}

} // namespace game
