#pragma once

#include <string_view>

#include "core/rewards/reward_records.h"

// The steps from which every feature builds its grants. `source` names the feature in analytics.
namespace game {

/// Gold, a booster of the main puzzle, or unlimited lives for `amount` minutes. False for any other kind,
/// which it leaves alone.
bool GrantPlainGift(const DataElementGift& gift, std::string_view source);

/// Lengthens a period that is running.
void GrantUnlimitedLives(float minutes, std::string_view source);
/// Lengthens a period that is running, and takes the banner away.
void GrantNoAds(float days);
/// Lengthens a period that is running.
void GrantTimeBonus(float days);

} // namespace game
