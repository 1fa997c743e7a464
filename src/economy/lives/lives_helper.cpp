#include "economy/lives/lives_helper.h"

#include "core/config/kestal_remote_config.h"
#include "core/flow/stage_data.h"
#include "core/save/saved_values.h"
#include "engine/math/math.h"
#include "services/notifications/notification_helper.h"

namespace game {
namespace {

constexpr const char* kRecordKey = "lives_data";
constexpr const char* kReliableKey = "lives_reliable";
constexpr int kStartingLives = 5;

/// The lives held at a moment: below the maximum, the moment at which the next one began to come back.
struct LivesData {
    int Lives = 0;
    DateTime Timestamp;
};

TimeSpan TimeFor(int64_t lives) {
    return TimeSpan::FromMinutes(static_cast<double>(lives) * LivesHelper::timeChargeHeart);
}

int Clamped(int64_t lives) {
    return static_cast<int>(std::clamp<int64_t>(lives, 0, LivesHelper::MAX_LIVES()));
}

/// With full lives the player is invited back soon; otherwise told when they are full again.
void ScheduleReminders(int lives) {
    if (lives < LivesHelper::MAX_LIVES()) {
        NotificationHelper::CancelNotificationMessage(Message::REPLAY);
        NotificationHelper::CancelNotificationMessage(Message::CAMPAIGN_15_MIN);
        NotificationHelper::SendNotificationMessage(Message::FULL_HEART,
                                                    Clock::Now() + TimeFor(LivesHelper::MAX_LIVES() - lives));
        return;
    }
    NotificationHelper::CancelNotificationMessage(Message::FULL_HEART);
    LivesHelper::InviteBackSoon();
}

void SetLivesData(const LivesData& data) {
    const Json record = Json::Object().Set("Lives", data.Lives).Set("Timestamp", data.Timestamp.ToString());
    SetSavedRecord(kRecordKey, record);
    LogDebug("Lives: {}", record.Dump());
    ScheduleReminders(data.Lives);
    LivesHelper::OnLivesChanged().Raise();
}

LivesData GetLivesData() {
    const Json record = GetSavedRecord(kRecordKey);
    const std::optional<DateTime> stamp = DateOf(record["Timestamp"]);
    const DateTime now = Clock::Now();
    // A stamp ahead of the clock (which was ahead, then put right) counts as now.
    const LivesData data{SavedMemberInt(record, kRecordKey, "Lives", kStartingLives),
                         std::min(stamp.value_or(now), now)};
    // A stamp that stayed unreadable or ahead would be "now" for ever, and no life would come back.
    if (!stamp || *stamp > now) SetLivesData(data);
    return data;
}

} // namespace

int LivesHelper::MAX_LIVES() {
    const int configured = KestalRemoteConfig::GetIntConfig("max_lives", kStartingLives);
    // With none, no level could ever be started.
    return configured > 0 ? configured : kStartingLives;
}

int LivesHelper::Lives() {
    const LivesData stored = GetLivesData();
    const int64_t periods = (Clock::Now() - stored.Timestamp).Ticks() / TimeFor(1).Ticks();
    const int lives = Clamped(stored.Lives + periods);
    if (lives > stored.Lives) SetLivesData({lives, stored.Timestamp + TimeFor(periods)});
    return lives;
}

void LivesHelper::SetLives(int lives) {
    const LivesData stored = GetLivesData();
    SetLivesData({Clamped(lives), stored.Lives >= MAX_LIVES() ? Clock::Now() : stored.Timestamp});
}

TimeSpan LivesHelper::GetTimeToNextLives() {
    return GetLivesData().Timestamp + TimeFor(1) - Clock::Now();
}

bool LivesHelper::IsReliable() {
    return Preferences::GetInt(kReliableKey, 1) == 1;
}

void LivesHelper::SetIsReliable(bool isReliable) {
    Preferences::SetInt(kReliableKey, isReliable);
}

void LivesHelper::InviteBackSoon() {
    const int level = StageData::DisplayStage();
    const DateTime soon = Clock::Now() + TimeFor(1);
    if (Random::Shared().Value() < 0.5f) {
        const int percent = RoundToInt(std::clamp(100 / (1 + 0.4f * level), 1.0f, 33.0f));
        NotificationHelper::SendNotificationMessage(Message::REPLAY, soon,
                                                    {std::to_string(percent), std::to_string(level)});
    } else {
        NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_15_MIN, soon, {"you"},
                                                    {std::to_string(level)});
    }
}

Event<>& LivesHelper::OnLivesChanged() {
    static Event<> event;
    return event;
}

} // namespace game
