#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// A handful of coins that burst from one place on the canvas and fly, one after another, into a balance.
class CoinFlight : public Component {
public:
    explicit CoinFlight(float coinSize = 120);

    /// Takes the coins over from a flight that is under way. `onArrival` is told each coin's number, from 0.
    void Fly(Vec3 from, Vec3 to, const std::function<void(int)>& onArrival);
    void Stop();
    bool IsFlying() const;

private:
    std::vector<Ref<Object>> coinsIcon;
};

} // namespace game
