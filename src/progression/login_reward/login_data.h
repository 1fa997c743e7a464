#pragma once

#include "core/rewards/reward_records.h"

namespace game {

/// AvailableX2: today's pack has been claimed and may be taken again for a video. Nothing yields Expire,
/// since a missed day loses nothing.
enum class DailyRewardState { Early, Available, Expire, AvailableX2 };

/// The player's place in the seven days.
struct DailyRewardData {
    /// The day, from 1, whose pack is claimed next.
    int DayIndex = 1;
    /// From when, in Unix seconds.
    int64_t NextDay = 0;
};

/// All of tables/login_reward.json.
struct DailyRewardContent {
    static constexpr int kDays = 7;

    std::vector<InfoPackage> ListDataRewards;

    /// `day` counts from 1.
    const InfoPackage& PackOf(int day) const { return ListDataRewards.at(day - 1); }
};

/// Unix times, which take a date as it stands, whatever zone it was read in.
struct MorrelHelper {
    static int64_t ToUnixTimestampNormal(DateTime value) { return value.UnixSeconds(); }
    static DateTime ParseUnixTimestampNormal(int64_t timestamp) {
        return DateTime::FromUnixSeconds(timestamp);
    }
};

namespace login {

/// The saved state of the seven-day login reward, whose days begin at midnight UTC.
class PlayerDataManager {
public:
    static const game::DailyRewardContent& DailyRewardContent();

    /// The record is mirrored in the backup.
    static DailyRewardData GetDailyRewardData();
    static void SaveDailyRewardData(const DailyRewardData& data);
    static DailyRewardState GetDailyRewardState();
    /// Moves on to the next day's pack, which opens at the next midnight.
    static void SetReceiveDailyReward();
    /// Opens the next pack at once.
    static void RenewTimeDailyReward();
    /// Starts again at day 1.
    static void ClearDailyRewardData();
    /// Looks at the preferences alone.
    static bool IsFirstDayDailyReward();

    static void UpdateLastX2Day(DateTime utcDay = Clock::UtcNow().Date());
    /// Yesterday, if there was none.
    static DateTime GetLastX2Day();
    /// Whether this day's pack, once claimed, can still be taken a second time today.
    static bool CanDouble(int day);

    static float GetAmountMultiplier();
    static void SetAmountMultiplier(float mul);
};

} // namespace login
} // namespace game
