/*
 * Decides when ads may be shown and passes the requests on to the ad managers. Paced interstitials
 * go through the level, no-ads and time checks and then restart the clock; ShowInterAds checks
 * only for no-ads and leaves the clock alone.
 */
#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/pellino_ad_manager.h"
#include "services/ads/player_segmentation.h"

namespace game {

int GameManager::CappingTimeWithSegmention() const {
    const auto segment = PlayerSegmentation::GetPlayerType();
    if (segment == PlayerType::BUYER) return Constants::CAPPING_TIME_TIER_0();
    if (segment == PlayerType::POTENTIAL_BUYER) return Constants::CAPPING_TIME_TIER_1();
    return Constants::CAPPING_TIME_TIER_2();
}

bool GameManager::IsCapping() const {
    // The bound is exclusive: with a window of 60 seconds, 59 elapsed seconds still block and 60
    // do not.
    return (Clock::Now() - cappedTime).TotalSeconds() < CappingTimeWithSegmention();
}

bool GameManager::IsCappingShowSale() const {
    const int window = CurrentGameState() == GameState::END_GAME ? cappingSaleEndgame : cappingSale;
    return (Clock::Now() - cappedTimeSale).TotalSeconds() < window;
}

bool GameManager::MayShowPacedInterstitial() const {
    const int firstLevel = KestalRemoteConfig::GetIntConfig("config_level_start_show_inter_ads", 5);
    // With the default of 5, displayed level 4 gets no paced ad and level 5 can.
    return StageData::DisplayStage() >= firstLevel && !PlayerDataManager::IsNoAds() && !IsCapping();
}

bool GameManager::ShowInterAdsEndGame(const std::string& placement) {
    if (!MayShowPacedInterstitial()) return false;
    // The clock restarts before the result is known, so a request that shows nothing also uses up
    // the window.
    cappedTime = Clock::Now();
    return ShowInterAds(placement);
}

bool GameManager::ShowInterAds(const std::string& placement) {
    if (PlayerDataManager::IsNoAds()) return false;
    LogInfo("inter");
    return AdManager::Instance()->ShowInterstitial(placement, 1);
}

void GameManager::ShowAdsReward(std::function<void(int)> onRewarded, const std::string& placement,
                                bool isAutoLog) {
    PellinoAdManager::ShowAdsReward(std::move(onRewarded), placement, isAutoLog);
}

void GameManager::LoadBannerAds() {
    // Returning here also skips the banner event, so listeners hear of a banner only when one was
    // requested.
    if (PlayerDataManager::IsNoAds()) return;
    AdManager::Instance()->ShowBanner(1);
    EventBroker::Instance()->EmitLoadBannerEvent();
}

} // namespace game
