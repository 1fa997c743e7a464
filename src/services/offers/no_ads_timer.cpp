/*
 * Gives the countdown base the time from now to a pack's expiry, and the function that words it.
 */
#include "services/offers/no_ads_timer.h"

#include "core/player/player_data_manager.h"

namespace game {

NoAdsTimer::NoAdsTimer(IdPack pack)
    : Countdown([pack] { return PlayerDataManager::GetExpireVipPackDate(pack) - Clock::Now(); }, Text) {}

std::string NoAdsTimer::Text(TimeSpan left) {
    // Less than one whole second counts as over, so "0s" is not shown. A smaller unit of zero
    // stays: exactly two days reads "2d 0h".
    if (left.WholeSeconds() <= 0) return "Not purchased";
    if (left.Days() > 0) return fmt::format("{}d {}h", left.Days(), left.Hours());
    if (left.Hours() > 0) return fmt::format("{}h {}m", left.Hours(), left.Minutes());
    if (left.Minutes() > 0) return fmt::format("{}m {}s", left.Minutes(), left.Seconds());
    return fmt::format("{}s", left.Seconds());
}

} // namespace game
