/*
 * Schedules notifications whose texts come from a table, keeping at most one remembered id for
 * each message. Scheduling first cancels the earlier notification of the same message, then
 * composes the text, hands it to the platform and stores the id that comes back. That id is what a
 * later cancel needs. A runtime error on the way is logged and does not reach the caller.
 */
#include "services/notifications/notification_helper.h"

#include <fmt/args.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/assets/content.h"
#include "platform/services/notifications.h"

namespace game {
namespace {

constexpr std::string_view kTextsFile = "tables/notification.csv";

std::map<Message, platform::NotificationId> pushedMessageID;

// Returns the part at a zero-based index, or nothing when there are too few separators. For
// "a,b,c" and index 1 it drops "a," and returns "b"; the last part runs to the end of the text.
std::optional<std::string_view> Field(std::string_view text, char separator, int index) {
    for (; index > 0; --index) {
        const size_t end = text.find(separator);
        if (end == std::string_view::npos) return std::nullopt;
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find(separator));
}

std::string Fill(std::string_view text, const NotificationHelper::Arguments& arguments) {
    // Without arguments the text is not treated as a format, so braces in it stay as they are.
    if (arguments.empty()) return std::string(text);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) store.push_back(argument);
    return fmt::vformat(text, store);
}

/// Throws when the file is unreadable or a placeholder has no argument.
NotificationMessage Compose(Message message, const NotificationHelper::Arguments& argsTitle,
                            const NotificationHelper::Arguments& args) {
    const std::string texts = ReadContent(kTextsFile);
    // The message's numeric value is the line's index, so the table's rows must keep the order of
    // the enum, with no heading row if its values start at 0.
    const std::string_view line = Field(texts, '\n', static_cast<int>(message)).value_or("");
    // Commas are split without regard to quotes, so neither text may contain one. A body at index
    // 1 implies a title at index 0, which makes the dereference below valid.
    const auto body = Field(line, ',', 1);
    if (body) return {Fill(*Field(line, ',', 0), argsTitle), Fill(*body, args)};
    LogError("{} has no title and body for {}", kTextsFile, EnumName(message));
    return {};
}

} // namespace

void NotificationHelper::SendNotificationMessage(Message message, DateTime deliveryTime,
                                                 const Arguments& argsTitle, const Arguments& args,
                                                 std::optional<int> badgeNumber, bool reschedule) {
    LogInfo("Notification {} at {}", EnumName(message), deliveryTime.ToString());
    ISendNotificationMessage(message, deliveryTime, argsTitle, args, badgeNumber, reschedule);
}

void NotificationHelper::ISendNotificationMessage(Message message, DateTime deliveryTime,
                                                  const Arguments& argsTitle, const Arguments& args,
                                                  std::optional<int> badgeNumber, bool reschedule) {
    // This comes before the composing, so the old notification is withdrawn even when the new one
    // fails.
    CancelNotificationMessage(message);
    try {
        const NotificationMessage text = Compose(message, argsTitle, args);
        const auto id = platform::Notifications().Schedule(
            {text.Title, text.Content, deliveryTime, badgeNumber, reschedule});
        LogInfo("{}", text.ToString());
        // Without an id there is nothing to remember, and a later cancel of this message does
        // nothing.
        if (id) pushedMessageID[message] = *id;
    } catch (const std::runtime_error& error) {
        LogError("Notification {} is not scheduled: {}", EnumName(message), error.what());
    }
}

void NotificationHelper::CancelNotificationMessage(Message message) {
    // `extract` takes the entry out as it finds it, so a second cancel does not reuse the id.
    if (const auto entry = pushedMessageID.extract(message)) platform::Notifications().Cancel(entry.mapped());
}

} // namespace game
