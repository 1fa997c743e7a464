#pragma once

#include "core/prelude.h"

namespace game {

/// The saved state of the combo dash: three steps a day, which start again at midnight UTC.
class LiveopsChallengeHelper {
public:
    static constexpr int kStepsPerDay = 3;

    /// True until the first challenge is played.
    static bool IsFirstChallenge();
    /// Clearing it also notes the time, from which the stages rotate.
    static void SetFirstChallenge(bool isFirst);
    /// Whole days from the first play to today's local midnight; 0 with the clock set back before it.
    static int GetDayOffset();
    /// Seconds until the steps start again, from 86400 down to 1.
    static int GetTimeLeft();
    static TimeSpan TimeLeft() { return TimeSpan::FromSeconds(GetTimeLeft()); }

    /// The steps won today, from 0 to kStepsPerDay. Another day's record is reset.
    static int GetChallengeProgressIndex();
    static void SetChallengeProgressIndex(int index);
    /// Which of `stageCount` stages today's step plays.
    static int StageIndexOf(int step, int stageCount);
};

} // namespace game
