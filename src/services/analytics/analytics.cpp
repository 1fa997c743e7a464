/*
 * Turns game events into named analytics events with parameters and hands them to SendIfReady, in
 * most cases after writing a coloured log line. The methods keep no state; some take all values
 * from the caller, while others read the stage, piggy bank or first-time flags at the moment of
 * the call. User properties take a separate path straight to the backend.
 */
#include "services/analytics/analytics.h"

#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "core/statistics/statistic.h"
#include "economy/piggy_bank/piggy_data_controller.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "services/analytics/send_event.h"

namespace game {
namespace {

// Flags are sent as words rather than as booleans. Changing the spelling or case would make new
// events differ from those already collected.
std::string Text(bool value) {
    return value ? "True" : "False";
}

// Shared by the earn and spend events so that both carry the same four parameters; a change here
// alters both.
platform::EventParams CurrencyParams(double volume, double total, std::string_view position,
                                     const std::string& currency) {
    return {
        {"position", std::string(position)}, {"volume", volume}, {"currency", currency}, {"total", total}};
}

} // namespace

// An event without parameters; the name is passed on unchanged, so the caller is responsible for
// its spelling.
void Analytics::LogEventByName(const std::string& name) {
    SendIfReady(name, {});
}

void Analytics::LogEventSelectContent(const std::string& contentId, const std::string& contentType,
                                      const std::string& productId) {
    LogInfo("<color=cyan>LogAnalytic: {}, {}</color>", contentId, contentType);
    SendIfReady("select_content",
                {{"content_id", contentId}, {"product_id", productId}, {"content_type", contentType}});
}

void Analytics::LogMilestoneBattlePass(int id, const std::string& type, int day) {
    LogInfo("<color=green>LogAnalytic: milestone: {} - type: {} - day:{}</color>", id, type, day);
    // Both numbers are sent as text here, whereas the unlock event below sends its id as a number.
    // The type is part of the event's format, so keep each as it is.
    SendIfReady("milestone", {{"id", std::to_string(id)}, {"type", type}, {"day", std::to_string(day)}});
}

void Analytics::LogUnlockBattlePass(const std::string& typePass, int idMilestone, bool isEnd) {
    LogInfo("<Color=yellow>LogAnalytic: {} {} {}</color>", typePass, idMilestone, Text(isEnd));
    SendIfReady("unlock_battlepass", {{"type", typePass}, {"id", idMilestone}, {"is_ended", Text(isEnd)}});
}

// Everything is read when the call is made, so call it before anything that changes the stage or
// the first-time flags.
void Analytics::LogFirstIAP() {
    SendIfReady("first_iap", {{"level", std::to_string(StageData::DisplayStage())},
                              {"race", Text(PlayerDataManager::IsFirstRace())},
                              {"challenge", Text(LiveopsChallengeHelper::IsFirstChallenge())}});
}

void Analytics::LogEventFirstPurchase(const std::string& productId) {
    LogInfo("<Color=yellow>LogAnalytic: First purchase - pack: {}</color>", productId);
    SendIfReady("first_purchase", {{"product_id", productId}});
}

void Analytics::LogShowPiggyBank() {
    SendIfReady("show_piggy_bank",
                {{"level", std::to_string(StageData::DisplayStage())},
                 {"amount", fmt::format("{}", PiggyDataController::GetCurrentBankValue())},
                 {"pig_level", std::to_string(PiggyDataController::GetPigLevel())},
                 {"origin", std::to_string(Statistic::GetField(Statistic::OpenPiggyBank))}});
}

void Analytics::LogEarnCurrency(double volume, double total, std::string_view position,
                                const std::string& currency) {
    LogInfo("<Color=yellow>LogAnalytic: Earn {} + {} from {}, total: {}</color>", currency, volume, position,
            total);
    // Nothing is added up or checked here: volume and total go out as given, so the caller decides
    // whether the total already includes the volume.
    SendIfReady("earn", CurrencyParams(volume, total, position, currency));
}

void Analytics::LogSpendCurrency(double volume, double total, std::string_view position,
                                 const std::string& currency) {
    LogInfo("<Color=red>LogAnalytic: Spend {} + {} from {}, total: {}</color>", currency, volume, position,
            total);
    // The direction is carried by the event name alone. The volume is passed on with the sign the
    // caller gave it.
    SendIfReady("spend", CurrencyParams(volume, total, position, currency));
}

void Analytics::LogEventShowAds(const std::string& location, const std::string& source,
                                const std::string& adPlatform, double value, const std::string& type) {
    LogInfo("<color=cyan>LogAnalytic: Ads: {}, {}, {}, {}, {}</color>", location, source, adPlatform, value,
            type);
    // The value stays a number so that it can be summed, while the other four parameters are text.
    SendIfReady("show_ad", {{"location", location},
                            {"source", source},
                            {"platform", adPlatform},
                            {"value", value},
                            {"type", type}});
}

// Writes a log line only; no event is sent from here.
void Analytics::LogEventWatchVideo(const std::string& placement) {
    LogInfo("<color=cyan>LogAnalytic: video - location: {}</color>", placement);
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
    // A property set before analytics is initialised is dropped and not queued, so the caller must
    // set it again afterwards.
    if (GameService::AnalyticsInitialized) platform::AnalyticsBackend().SetUserProperty(key, value);
}

} // namespace game
