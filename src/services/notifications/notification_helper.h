#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/enum_names.h"

namespace game {

/// A kind's value is its line in `notification.csv`.
NAMED_ENUM(Message, REPLAY, DAILY_REWARD, COMBO_DASH, CAMPAIGN_2, DAILY_CHALLENGE, CAMPAIGN_1_DAY,
           CAMPAIGN_15_MIN, CAMPAIGN_7_DAY, FULL_HEART);

struct NotificationMessage {
    std::string ToString() const { return "Message Title: " + Title + " Content:" + Content; }

    std::string Title;
    std::string Content;
};

/// Schedules the reminders that bring the player back: within a run, at most one of each kind. A call takes
/// effect before it returns, so the last one for a kind wins.
class NotificationHelper {
public:
    /// They replace "{0}", "{1}" and so on; with none the text stays as written.
    using Arguments = std::vector<std::string>;

    /// `deliveryTime` is local time.
    static void SendNotificationMessage(Message message, platform::DateTime deliveryTime,
                                        const Arguments& argsTitle = {}, const Arguments& args = {},
                                        std::optional<int> badgeNumber = {}, bool reschedule = false);
    /// The work behind it: reads the kind's texts, fills them in and replaces what is pending.
    static void ISendNotificationMessage(Message message, platform::DateTime deliveryTime,
                                         const Arguments& argsTitle, const Arguments& args,
                                         std::optional<int> badgeNumber, bool reschedule);
    static void CancelNotificationMessage(Message message);
};

} // namespace game
