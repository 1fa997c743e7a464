/*
 * Sorts the player into one of four types from purchases, watched videos, stage and country tier.
 * The video count and the starting level live in Preferences, while the type is never stored but
 * worked out on each call, so it can change as soon as one of its inputs does.
 */
#include "services/ads/player_segmentation.h"

#include "core/config/constants.h"
#include "core/config/kestal_remote_config.h"
#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "core/util/saturate.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using platform::Preferences;

constexpr std::string_view kVideoCountKey = "watch_video_count";
constexpr std::string_view kStartRecordKey = "stage_start_record";

} // namespace

// The order of the checks is the priority: a purchase outranks any number of videos, and a
// potential buyer is recognised even at an early stage.
PlayerType PlayerSegmentation::GetPlayerType() {
    if (PlayerDataManager::GetPlayerPurchaseIap()) return PlayerType::BUYER;
    if (CheckPotentialBuyer()) return PlayerType::POTENTIAL_BUYER;
    const bool tooEarlyToTell = StageData::DisplayStage() <= Constants::LEVEL_CAP_SEGMENTAION();
    const bool watches = GetPlayerWatchVideo() >= Constants::NUMBER_NON_WATCHER();
    // Up to and including the cap stage, a player with too few videos still counts as a watcher;
    // NON_WATCHER is only possible beyond it.
    return tooEarlyToTell || watches ? PlayerType::WATCHER : PlayerType::NON_WATCHER;
}

bool PlayerSegmentation::CheckPotentialBuyer() {
    // The bound itself does not qualify: if it were 10, the tenth video would not be enough and
    // the eleventh would.
    return GetPlayerWatchVideo() > Constants::NUMBER_BOUND_POTENTIAL() && Constants::COUNTRY_TIER() == 1;
}

void PlayerSegmentation::LogPlayerWatchVideo() {
    // The type is logged before this video is counted, so a video that moves the player to another
    // type is logged with the old one.
    LogInfo("<color=yellow>Watch Video: {}</color>", EnumName(GetPlayerType()));
    Preferences::SetInt(kVideoCountKey, SaturatingAdd(GetPlayerWatchVideo(), 1));
}

int PlayerSegmentation::GetPlayerWatchVideo() {
    return Preferences::GetInt(kVideoCountKey);
}

int PlayerSegmentation::GetStartRecordLevel() {
    // The key's presence is tested rather than its value, because 0 is a valid record for a player
    // on stage 1.
    if (!Preferences::HasKey(kStartRecordKey)) SetStartRecordLevel();
    return Preferences::GetInt(kStartRecordKey);
}

void PlayerSegmentation::SetStartRecordLevel() {
    // The displayed stage is the one being played, so on stage 12 the record is 11. Calling this
    // again overwrites the earlier record.
    Preferences::SetInt(kStartRecordKey, StageData::DisplayStage() - 1);
}

// GetPlayerType calls neither this nor the five getters below; the bounds it compares with come
// from Constants.
int PlayerSegmentation::MAX_LOG_DURATION() {
    return KestalRemoteConfig::GetIntConfig("max_log_duration", 7);
}

int PlayerSegmentation::CONSIDER_RANGE() {
    return KestalRemoteConfig::GetIntConfig("behaviour_range", 3);
}

int PlayerSegmentation::NonWatcherVideoBound() {
    return KestalRemoteConfig::GetIntConfig("nonwatcher_video_bound", 1);
}

int PlayerSegmentation::PotentialBuyerVideoBound() {
    return KestalRemoteConfig::GetIntConfig("potential_buyer_video_bound", 15);
}

int PlayerSegmentation::PotentialBuyerSessionBound() {
    return KestalRemoteConfig::GetIntConfig("potential_buyer_session_bound", 7);
}

int PlayerSegmentation::WinRateBound() {
    return KestalRemoteConfig::GetIntConfig("win_rate_bound", 20);
}

} // namespace game
