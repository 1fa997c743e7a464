#pragma once

#include "core/rewards/reward_types.h"
#include "screens/kit/countdown.h"

namespace game {

/// Keeps a label showing how long a pass still runs. Add it to the label's own object.
class NoAdsTimer final : public Countdown {
public:
    explicit NoAdsTimer(IdPack pack);

    /// Its two largest units, or "Not purchased".
    static std::string Text(TimeSpan left);
};

} // namespace game
