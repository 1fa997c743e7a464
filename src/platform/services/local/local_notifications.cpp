/*
 * Holds the scheduled messages in a map, mirrors them in the preferences when Schedule, Cancel or
 * a delivery changes them, and hands due ones to the notify-send program. Once StartDelivering has
 * been called, each pump runs DeliverDue. Notifications() ties the service to one data folder and
 * builds a new one, which reloads the schedule, when the folder changes.
 */
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/services/local/desktop.h"
#include "platform/services/notifications.h"
#include "platform/services/service_event.h"
#include "platform/services/service_pump.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::string_view kScheduleKey = "platform.notifications";
/// Each run adds a few that it cannot match with an earlier run's; beyond this the oldest go.
constexpr size_t kMaxPending = 64;

void Report(std::string name, const LocalNotification& notification) {
    ReportServiceEvent({"notification",
                        std::move(name),
                        {{"title", notification.title},
                         {"body", notification.body},
                         {"time", notification.deliveryTime.ToString()}}});
}

/// Keeps the schedule in the preferences and shows what falls due while the game runs.
class LocalNotifications final : public NotificationService,
                                 public std::enable_shared_from_this<LocalNotifications> {
public:
    // Stored entries carry no id and get new ones from 1 upwards, so an id from an earlier run
    // means nothing here. With the clock at 12:00, an 11:00 entry is dropped unless `reschedule`
    // is set, and then the first DeliverDue shows it.
    LocalNotifications() {
        const DateTime now = Clock::Now();
        try {
            for (const json& entry : json::parse(Preferences::GetString(kScheduleKey, "[]"))) {
                const DateTime time =
                    DateTime::Parse(entry.at("time").get<std::string>()).value_or(DateTime());
                const bool reschedule = entry.at("reschedule");
                // The player is back already, so a reminder that was missed has no more use.
                if (time > now || reschedule)
                    Add({entry.at("title"), entry.at("body"), time, {}, reschedule});
            }
        } catch (const json::exception&) {
            // Entries added before the bad one stay scheduled.
            LogWarning("The stored notification schedule is unreadable");
        }
    }

    void StartDelivering() override {
        // A second call returns here, so a service has at most one poll.
        if (std::exchange(delivering, true)) return;
        // Until the service gives way to one of another data folder.
        PollUntilDone([service = weak_from_this()] {
            const std::shared_ptr<LocalNotifications> alive = service.lock();
            if (alive) alive->DeliverDue();
            return !alive;
        });
    }

    std::optional<NotificationId> Schedule(const LocalNotification& notification) override {
        const NotificationId id = Add(notification);
        Save();
        Report("Scheduled", notification);
        return id;
    }

    void Cancel(NotificationId id) override {
        // Extracting keeps the notification for the report. An id that is unknown or already shown
        // gives an empty node, and nothing changes.
        const auto removed = pending.extract(id);
        if (!removed) return;
        Save();
        Report("Cancelled", removed.mapped());
    }

private:
    NotificationId Add(LocalNotification notification) {
        // Ids grow, so the first entry of the map is the oldest: with 64 pending, the lowest id
        // makes room for the new one.
        if (pending.size() >= kMaxPending) pending.erase(pending.begin());
        return pending.emplace(NotificationId(++lastId), std::move(notification)).first->first;
    }

    void DeliverDue() {
        if (pending.empty()) return;
        const DateTime now = Clock::Now();
        // Showing happens inside the predicate, so a due entry is shown and erased in the same
        // pass. An event tap must not change the schedule from here, as the map is being walked.
        const auto delivered = std::erase_if(pending, [&](const auto& entry) {
            const LocalNotification& notification = entry.second;
            if (notification.deliveryTime > now) return false;
            Report("Shown", notification);
            // The double dash ends the options, so a title that starts with a dash is still taken
            // as text.
            StartDesktopProgram({"notify-send", "--", notification.title, notification.body});
            return true;
        });
        if (delivered > 0) Save();
    }

    void Save() const {
        json schedule = json::array();
        for (const auto& [id, notification] : pending) {
            schedule.push_back({{"title", notification.title},
                                {"body", notification.body},
                                {"time", notification.deliveryTime.ToString()},
                                {"reschedule", notification.reschedule}});
        }
        // The replace handler substitutes invalid UTF-8, where the default one would throw.
        Preferences::SetString(kScheduleKey, schedule.dump(-1, ' ', false, json::error_handler_t::replace));
    }

    std::map<NotificationId, LocalNotification> pending;
    int lastId = 0;
    bool delivering = false;
};

} // namespace

// The reference lasts until a call that finds another data folder, so do not keep it across such a
// change.
NotificationService& Notifications() {
    // The schedule is the data folder's: the game opens one a run, and the engine's tests each their own.
    static std::shared_ptr<LocalNotifications> service;
    static std::string folder;
    if (!service || folder != DataFolder()) {
        folder = DataFolder();
        // A shared_ptr must own the service, or weak_from_this would be empty and the delivery
        // poll would end at its first run.
        service = std::make_shared<LocalNotifications>();
    }
    return *service;
}

} // namespace platform
