#pragma once

#include <string_view>

#include "core/rewards/reward_records.h"

// The steps from which every feature builds its grants. `source` names the feature in analytics.
namespace game {

/// Gold, a booster of the main puzzle, or unlimited lives for `amount` minutes. False for any other kind,
/// which it leaves alone.
bool GrantPlainGift(const DataElementGift& gift, std::string_view source);

/// What a chest and a purchase grant alike: the plain gifts, the boosters of the physics modes, and the
/// periods, which last for `duration` and lengthen one that is running. False for any other kind.
bool GrantPackGift(const DataElementGift& gift, std::string_view source);

/// Unlocks the skin and puts it on.
void GrantAndEquipSkin(TypeEquipment slot, int id);

} // namespace game
