#pragma once

#include "core/rewards/reward_records.h"

namespace game {

/// Questions about packs.
class EnumUti {
public:
    /// Whether the pack holds nothing but a currency.
    static bool IsCurrencyPack(IdPack pack);
    /// Whether a video may be offered for twice this pack.
    static bool IsDoublable(const InfoPackage& pack);
    /// Currencies and the physics modes' boosters are doubled; every other gift stays as it is.
    static InfoPackage GetDoublePackage(const InfoPackage& pack);
};

} // namespace game
