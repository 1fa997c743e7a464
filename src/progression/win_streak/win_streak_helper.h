#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

/// The saved record of the win streak.
struct WinStreakData {
    int CurrentStreak = 0;
    /// Local time at which the present cycle began.
    std::string StreakStartTime;
    /// The longest streak of this window whose milestone has been dealt with.
    int MaxStreakClaimed = 0;
};

/// Counts campaign wins in a row within a window that is on for two local days and off for two.
class WinStreakHelper {
public:
    static constexpr float DAYS_ON = 2;
    static constexpr float DAYS_OFF = 2;

    /// Wins count once they bring the displayed level to this.
    static float START_STREAK();
    static bool IsUnlockInLobby();
    /// How many warnings quitting a level takes: 2 if it would lose a streak as well as a life, else 1.
    static int StepOut();
    static bool IsShowWinstreakFeature() { return true; }

    static void InitData();
    /// Starts a record if there is none, and a fresh one for each new cycle.
    static WinStreakData GetWinStreakData();
    static void SetWinStreakData(const WinStreakData& data);

    /// True while the window is off.
    static bool IsExpired(std::string_view startTime);
    static DateTime GetWinStreakSetTime();
    /// Of the window; zero while it is off.
    static TimeSpan TimeLeft();
    static bool CanShowInLobby();

    static int GetWinStreakLength();
    static void SetWinStreakLength(int length);
    static int GetMaxStreakClaimed();
    static void SetMaxStreakClaimed(int value);

    /// Grants the milestone just reached, if any. True if the panel should open: to show that reward
    /// (`isReciveReward`) or to introduce the feature.
    static bool CheckOpenWinStreak(bool& isReciveReward);

    /// False from the start of a campaign level until it is won, so that abandoning it breaks the streak.
    static bool GetWinStreakReliable();
    static void SetWinStreakReliable(bool isReliable);
    static bool GetIsShowIntroWinstreak();
    static void SetIsShowIntroWinstreak();
    /// True until the hard-level popup has explained its streak section.
    static bool GetFirstWinStreak();
    static void SetFirstWinStreak(bool isFirst);
};

} // namespace game
