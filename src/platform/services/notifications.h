#pragma once

#include <optional>
#include <string>

#include "platform/date_time.h"

namespace platform {

struct LocalNotification {
    std::string title;
    std::string body;
    /// Local time.
    DateTime deliveryTime;
    std::optional<int> badgeNumber;
    /// Still shown at the next start if its time passes while the game is closed.
    bool reschedule = false;
};

enum class NotificationId : int {};

/// Messages for the player at a later time. The schedule outlives the run.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// Nothing is shown before this is called; scheduling works either way.
    virtual void StartDelivering() = 0;
    /// Nothing when the notification cannot be made.
    virtual std::optional<NotificationId> Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(NotificationId id) = 0;
};

NotificationService& Notifications();

} // namespace platform
