#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

/// The two rows of rewards. The values are the bits of a digit in the claim status.
enum class PassTrack { Free = 1, Premium = 2 };

/// The saved state of the season pass. Seasons follow a fixed UTC calendar; nothing is cached.
class BattlePassHelper {
public:
    /// Days from one season's start to the next.
    static constexpr int SEASON_SPAN = 14;
    /// The claim status has one digit for each.
    static constexpr int kMaxMilestones = 50;

    /// Days that a season lasts without the premium path.
    static int SEASON_BASIC_LENGTH();
    static int MIN_LEVEL();

    // The calendar.

    static DateTime GetTimeStartSeason();
    /// Negative between the end of a short season and the start of the next.
    static TimeSpan GetSeasonTimeLeft();
    /// A read enrols the player in the current season: the first one, and any while the pass is locked.
    static DateTime GetParticipatedSeasonStartTime();
    static void SetParticipatedSeasonStartTime(DateTime start);
    static bool CheckParticipateStatus();
    static bool CheckParticipateSeasonEnded();
    /// Whether the end-of-season popup has been dealt with during this calendar season.
    static bool CheckShowPopupEndSeason();
    static void SetShowPopupEndSeason();
    static void ClearOldSeasonProgress();

    // Progress.

    static int GetCurrentMilestone();
    /// Also reports it to analytics.
    static void SetCurrentMilestone(int milestone);
    static int GetCurrentMilestoneProgress();
    static void SetCurrentMilestoneProgress(int points);
    static int GetOverallSeasonProgress();
    static void AddToOverallSeasonProgress(int points);
    static int GetRequirementCurrentMilestone();
    static void SetRequirementCurrentMilestone(int points);

    // Claims.

    static std::string GetBattlePassClaimStatus();
    static void SetBattlePassClaimStatus(std::string_view digits);
    static bool IsClaimed(int milestone, PassTrack track);
    static void MarkClaimed(int milestone, PassTrack track);
    static bool GetBattlePassBankClaim();
    static void SetBattlePassBankClaim();

    // Flags. Only the premium path ends with the season.

    static bool GetUnlockPremiumPath();
    static void SetUnlockPremiumPath(bool isBought);
    static bool GetUnlockBattlePass();
    static void SetUnlockBattlePass(bool isActive);
    static bool FirstCheckShowBattlePass();
    static void SetFirstCheckShowBattlePass(bool wasPresented);
    static bool GetShowInfoBattlePass();
    static void SetShowInfoBattlePass(bool wasShown);
};

} // namespace game
