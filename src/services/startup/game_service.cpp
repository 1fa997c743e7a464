/*
 * Starts attribution at once, and the other services when analytics has answered whether it can
 * run. The answer arrives through a callback that sets `servicesReady`; a routine waits on that
 * value, so neither side calls the other.
 */
#include "services/startup/game_service.h"

#include "core/config/kestal_remote_config.h"
#include "core/player/player_data_manager.h"
#include "core/util/helper.h"
#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "services/analytics/analytics.h"
#include "services/startup/kestal_config.h"
#include "services/while_alive.h"

namespace game {
namespace {

constexpr double kVisitTimeoutSeconds = 30 * 60;

/// A sale is announced by a remote value that names its end, in local time.
void ScheduleHalloweenSale() {
    // An end that cannot be parsed leaves the saved one as it is.
    if (const auto end = DateTime::Parse(KestalRemoteConfig::GetStringConfig("halloween_sale_end", "")))
        PlayerDataManager::SetTimeHalloween(*end);
}

} // namespace

void GameService::OnStart() {
    platform::Attribution().Start(KestalConfig::AttributionKey());
    ScheduleHalloweenSale();
    InitData();
    StartRoutine(InitServices());
}

void GameService::InitData() {
    platform::AnalyticsBackend().CheckDependencies(WhileAlive(this, [this](bool available) {
        servicesReady = available ? VerifyServices::Done : VerifyServices::Error;
        if (!available) LogError("Analytics and remote values are not available in this run");
    }));
}

Routine GameService::InitServices() {
    // An answer of Error ends the wait as well: the services are then skipped, but reminders can
    // still start.
    co_await Until([this] { return servicesReady != VerifyServices::Verifying; });
    if (servicesReady == VerifyServices::Done) InitializeServices();
    // A newcomer is not troubled with reminders.
    if (PlayerDataManager::GetPlayTimes() >= KestalRemoteConfig::GetIntConfig("notification_prompt", 2)) {
        // With the default of 2, a player at 1 gets no delivery yet and one at 2 does.
        platform::Notifications().StartDelivering();
    }
}

void GameService::InitializeServices() {
    // Set ahead of the calls below, as events are dropped while it is false; the handler takes it
    // back if one of them throws.
    AnalyticsInitialized = true;
    try {
        KestalRemoteConfig::RemoteConfigInit();
        KestalRemoteConfig::FetchData();
        platform::AnalyticsBackend().SetCollectionEnabled(true);
        platform::AnalyticsBackend().SetSessionTimeout(kVisitTimeoutSeconds);
        Analytics::SetDaysPlaying(std::to_string(Helper::GetDaysPlaying()));
        Analytics::SetInstallVersion(KestalConfig::kVersionName);
        Analytics::SetLevelReach(std::to_string(Helper::GetDisplayLevel()));
    } catch (const std::exception& error) {
        LogError("The services could not be started: {}", error.what());
        AnalyticsInitialized = false;
        IsLoadRemoteConfigSucces = true;
    }
}

} // namespace game
