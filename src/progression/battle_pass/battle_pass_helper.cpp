/*
 * Holds the player's battle pass state as separate saved preferences and derives the season
 * calendar from the UTC clock. The present season is computed, never stored; what is stored is the
 * season the player takes part in, and comparing the two shows when an old season still has to be
 * settled. Settling relies on order: rewards must be summed before ClearOldSeasonProgress wipes
 * the milestone and claims they are worked out from.
 */
#include "progression/battle_pass/battle_pass_helper.h"

#include <algorithm>

#include "core/config/constants.h"
#include "core/config/kestal_remote_config.h"
#include "core/flow/stage_data.h"
#include "core/save/saved_values.h"
#include "core/util/saturate.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

// These names are the save format: under a changed name, existing saves would read as if nothing
// had been stored.
constexpr auto kMilestoneKey = "battle_pass_milestone";
constexpr auto kProgressKey = "battle_pass_milestone_progress";
constexpr auto kOverallProgressKey = "battle_pass_overall_progress";
constexpr auto kPremiumKey = "battle_pass_premium";
constexpr auto kClaimStatusKey = "battle_pass_claim_status";
constexpr auto kBankClaimKey = "battle_pass_bank_claim";
constexpr auto kSeasonStartKey = "bp_current_season_start_time";
constexpr auto kEndHandledKey = "battlepass_claim_end_season";
constexpr auto kActiveKey = "active_battle_pass";
constexpr auto kPresentedKey = "first_show_battle_pass";
constexpr auto kInfoShownKey = "is_intro_battle_pass";
constexpr auto kRequirementKey = "requirement_current_battle_pass_milestone";

constexpr int kPremiumExtraDays = 2;

/// A digit that is missing or damaged counts as nothing claimed.
int ClaimBits(std::string_view status, size_t milestone) {
    // A '2' gives 2, while an 'x' gives 72 and falls back to 0 below. A negative milestone turns
    // into a huge size_t and so reads as 0 too.
    const int bits = milestone < status.size() ? status[milestone] - '0' : 0;
    return bits >= 0 && bits <= 9 ? bits : 0;
}

} // namespace

int BattlePassHelper::SEASON_BASIC_LENGTH() {
    return KestalRemoteConfig::GetIntConfig("battle_pass_base_length", SEASON_SPAN);
}

int BattlePassHelper::MIN_LEVEL() {
    return Constants::LEVEL_UNLOCK_BATTLE_PASS();
}

DateTime BattlePassHelper::GetTimeStartSeason() {
    const DateTime firstSeason(2021, 5, 6);
    const DateTime today = Clock::UtcNow().Date();
    // Steps back by the days already spent in the season. If the span were 30 days and 65 had
    // passed since the first season, 65 % 30 = 5 would put the start five days ago.
    return today.AddDays(-((today - firstSeason).Days() % SEASON_SPAN));
}

TimeSpan BattlePassHelper::GetSeasonTimeLeft() {
    int days = SEASON_BASIC_LENGTH();
    if (GetUnlockPremiumPath())
        days = std::clamp(days, -kPremiumExtraDays, SEASON_SPAN - kPremiumExtraDays) + kPremiumExtraDays;
    return GetTimeStartSeason().AddDays(days) - Clock::UtcNow();
}

// Reading can also write. The present season is stored when no date is saved, when the saved one
// lies ahead, or when it is old and the player had not joined. For a player who had joined, an
// older date is returned untouched, and that is what marks a season as unsettled.
DateTime BattlePassHelper::GetParticipatedSeasonStartTime() {
    const DateTime start = GetTimeStartSeason();
    // A season that went by while the pass was still locked was never played, and has no end to settle.
    const bool hasJoined = GetUnlockBattlePass() || StageData::DisplayStage() >= MIN_LEVEL();
    const auto stored = GetSavedDate(kSeasonStartKey);
    // A season ahead of the clock (which was ahead, then put right) counts as the present one.
    if (stored && *stored <= start && (hasJoined || *stored == start)) return *stored;
    SetParticipatedSeasonStartTime(start);
    return start;
}

void BattlePassHelper::SetParticipatedSeasonStartTime(DateTime start) {
    SetSavedDate(kSeasonStartKey, start);
}

bool BattlePassHelper::CheckParticipateStatus() {
    return GetParticipatedSeasonStartTime() == GetTimeStartSeason() &&
           StageData::DisplayStage() >= MIN_LEVEL();
}

// Either the player's season has been followed by another, or it is still the present one but its
// time has run out. The second case needs some progress, so a player without any has nothing to
// settle.
bool BattlePassHelper::CheckParticipateSeasonEnded() {
    if (GetParticipatedSeasonStartTime() < GetTimeStartSeason()) return true;
    const bool hasProgress = GetCurrentMilestone() > 0 || GetCurrentMilestoneProgress() > 0;
    return hasProgress && GetSeasonTimeLeft() < TimeSpan();
}

bool BattlePassHelper::CheckShowPopupEndSeason() {
    // The season played is never later than the present one, so both bounds hold only when all
    // three dates are equal.
    const auto handled = GetSavedDate(kEndHandledKey);
    // Settling stores the new season with it, so one handled after the season played was written while the
    // clock was ahead; it counts as not handled, or the season's last rewards would go unclaimed.
    return handled && *handled >= GetTimeStartSeason() && *handled <= GetParticipatedSeasonStartTime();
}

void BattlePassHelper::SetShowPopupEndSeason() {
    // A date rather than a flag, so the mark lapses by itself once the next season starts.
    SetSavedDate(kEndHandledKey, GetTimeStartSeason());
}

void BattlePassHelper::ClearOldSeasonProgress() {
    // The season start, the handled date, the unlock and the two "shown" marks are not in this
    // list and outlive the season.
    for (const char* key :
         {kPremiumKey, kMilestoneKey, kProgressKey, kClaimStatusKey, kOverallProgressKey, kBankClaimKey})
        Preferences::DeleteKey(key);
}

int BattlePassHelper::GetCurrentMilestone() {
    return Preferences::GetInt(kMilestoneKey);
}

// Every call logs an event, even for an unchanged milestone, so call it only when the milestone
// moves.
void BattlePassHelper::SetCurrentMilestone(int milestone) {
    const int day = (Clock::Now() - GetTimeStartSeason()).Days();
    Analytics::LogMilestoneBattlePass(milestone, GetUnlockPremiumPath() ? "PREMIUM" : "NORMAL", day);
    Preferences::SetInt(kMilestoneKey, milestone);
}

int BattlePassHelper::GetCurrentMilestoneProgress() {
    return Preferences::GetInt(kProgressKey);
}

void BattlePassHelper::SetCurrentMilestoneProgress(int points) {
    Preferences::SetInt(kProgressKey, points);
}

int BattlePassHelper::GetOverallSeasonProgress() {
    return Preferences::GetInt(kOverallProgressKey);
}

// Unlike the milestone's own progress, this sum is not reduced when a milestone is reached.
void BattlePassHelper::AddToOverallSeasonProgress(int points) {
    Preferences::SetInt(kOverallProgressKey, SaturatingAdd(GetOverallSeasonProgress(), points));
}

int BattlePassHelper::GetRequirementCurrentMilestone() {
    return Preferences::GetInt(kRequirementKey);
}

void BattlePassHelper::SetRequirementCurrentMilestone(int points) {
    Preferences::SetInt(kRequirementKey, points);
}

std::string BattlePassHelper::GetBattlePassClaimStatus() {
    return Preferences::GetString(kClaimStatusKey, std::string(kMaxMilestones, '0'));
}

void BattlePassHelper::SetBattlePassClaimStatus(std::string_view digits) {
    Preferences::SetString(kClaimStatusKey, digits);
}

bool BattlePassHelper::IsClaimed(int milestone, PassTrack track) {
    return (ClaimBits(GetBattlePassClaimStatus(), milestone) & static_cast<int>(track)) != 0;
}

void BattlePassHelper::MarkClaimed(int milestone, PassTrack track) {
    std::string status = GetBattlePassClaimStatus();
    // Brings a short or overlong saved string to one digit per milestone. A milestone outside that
    // range makes at() throw.
    status.resize(kMaxMilestones, '0');
    // The OR keeps the other track's claim and makes marking twice harmless. Combined track values
    // must stay within 9, as ClaimBits reads anything else as unclaimed.
    status.at(milestone) = static_cast<char>('0' + (ClaimBits(status, milestone) | static_cast<int>(track)));
    SetBattlePassClaimStatus(status);
}

bool BattlePassHelper::GetBattlePassBankClaim() {
    return Preferences::GetInt(kBankClaimKey) == 1;
}

// There is no way to unset this singly; it goes with ClearOldSeasonProgress.
void BattlePassHelper::SetBattlePassBankClaim() {
    Preferences::SetInt(kBankClaimKey, 1);
}

bool BattlePassHelper::GetUnlockPremiumPath() {
    return Preferences::GetInt(kPremiumKey) == 1;
}

void BattlePassHelper::SetUnlockPremiumPath(bool isBought) {
    Preferences::SetInt(kPremiumKey, isBought);
}

// Also counts as having joined in GetParticipatedSeasonStartTime, whatever stage the player is at.
bool BattlePassHelper::GetUnlockBattlePass() {
    return Preferences::GetInt(kActiveKey) == 1;
}

void BattlePassHelper::SetUnlockBattlePass(bool isActive) {
    Preferences::SetInt(kActiveKey, isActive);
}

bool BattlePassHelper::FirstCheckShowBattlePass() {
    return Preferences::GetInt(kPresentedKey) == 1;
}

void BattlePassHelper::SetFirstCheckShowBattlePass(bool wasPresented) {
    Preferences::SetInt(kPresentedKey, wasPresented);
}

bool BattlePassHelper::GetShowInfoBattlePass() {
    return Preferences::GetInt(kInfoShownKey) == 1;
}

void BattlePassHelper::SetShowInfoBattlePass(bool wasShown) {
    Preferences::SetInt(kInfoShownKey, wasShown);
}

} // namespace game
