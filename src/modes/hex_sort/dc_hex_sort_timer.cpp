/*
 * Takes a challenge's length from remote config, with 240 as the fallback, and writes the Time
 * statistic for a win alone.
 */
#include "modes/hex_sort/dc_hex_sort_timer.h"

#include "core/config/kestal_remote_config.h"
#include "core/statistics/statistic.h"

namespace game {

DCHexSortTimer::DCHexSortTimer(float duration) : puzzle::Timer(duration) {
    bonusShare = 0.1f;
}

float DCHexSortTimer::ConfiguredDuration() const {
    return static_cast<float>(KestalRemoteConfig::GetIntConfig("config_challenge_time", 240));
}

void DCHexSortTimer::SetElapseTime(LevelResult result) {
    LogDebug("Set elapse time");
    // Rounded to a whole number; other results leave the field as it is.
    if (result == LevelResult::Win) Statistic::AddField(Statistic::Time, RoundToInt(currentTime));
}

} // namespace game
