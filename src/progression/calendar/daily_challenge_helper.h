#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace game {

/// The days of this month, by local time, whose level was won, and the milestones that have been paid.
/// Days count from 1 and milestones from 0. A new month starts empty.
class DailyChallengeHelper {
public:
    /// Bit `day - 1` for each day, as stored.
    static int64_t GetCompleteDays();
    static bool CheckCompleteDay(int day);
    static int CountCompleteDay();
    static void SetCompleteDay(int day);
    /// The days up to today that are still to be won.
    static int CountAvailableDays();

    /// A bit for each milestone, as stored.
    static int GetReceiveRewards();
    static bool CheckReceiveReward(int idMilestone);
    static void SetReceiveReward(int idMilestone);

    /// Notes whose level is being played. The note outlasts a retry, which loads the stage again.
    static void SetDayBeingPlayed(DateTime date);
    /// Marks that day, unless its month has ended in the meantime.
    static void CompleteDayBeingPlayed();
};

} // namespace game
