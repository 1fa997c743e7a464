/*
 * Converts dates, durations, colours and simple key-value text, and brings a target into view in a
 * scroll view. The functions share no state; two file-local helpers do the weekday arithmetic and
 * cut text into pieces.
 */
#include "core/util/misc_helper.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"

namespace game {
namespace {

// Moves the start of the week from Sunday to Monday: 1 becomes 0, and Sunday's 0 becomes 6, the
// end of the week.
int DaysAfterMonday(Weekday weekday) {
    return (static_cast<int>(weekday) + 6) % 7;
}

/// Without the empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.push_back(piece);
        // The last piece has no separator after it, so the cut is limited to what is left;
        // remove_prefix beyond the end is undefined.
        text.remove_prefix(std::min(piece.size() + separator.size(), text.size()));
    }
    return pieces;
}

} // namespace

DateTime MiscHelper::GetDayOfTheWeek(DateTime date, Weekday weekday) {
    // Stays within the date's own Monday-to-Sunday week: from a Wednesday, Sunday is 6 - 2 = 4
    // days ahead, and from a Sunday, Monday is 6 days back.
    return date.AddDays(DaysAfterMonday(weekday) - DaysAfterMonday(date.DayOfWeek()));
}

std::string MiscHelper::DoubleToTimer(double seconds) {
    // A negative time, such as a deadline already passed, shows as "00:00".
    const TimeSpan span = TimeSpan::FromSeconds(std::max(seconds, 0.0));
    if (span.Days() > 0) return fmt::format("{:02}d:{:02}h", span.Days(), span.Hours());
    if (span.Hours() > 0) return fmt::format("{:02}h:{:02}m", span.Hours(), span.Minutes());
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string MiscHelper::ColorToHex(Color color) {
    // Clamping keeps the alpha to two digits: 0.5 becomes 128, written as 80.
    return fmt::format("{}{:02X}", color.ToHex(), RoundToInt(Clamp01(color.a) * 255));
}

std::map<std::string, std::string> MiscHelper::GetResource(std::string_view text) {
    std::map<std::string, std::string> values;
    for (std::string_view record : Split(text, "}\n{")) {
        // Splitting leaves the outer braces on the first and last records, so both ends are
        // trimmed. A record of braces alone becomes empty, has no parts and throws below.
        record.remove_prefix(std::min(record.find_first_not_of("{}"), record.size()));
        const auto parts = Split(record.substr(0, record.find_last_not_of("{}") + 1), ":");
        if (parts.size() < 2 || !values.emplace(parts[0], parts[1]).second) {
            throw std::invalid_argument(fmt::format("no value, or a repeated key: {}", record));
        }
    }
    return values;
}

void MiscHelper::ScrollTo(ScrollView& view, const Rect& target, float seconds, Ease ease) {
    const float value = view.ValueShowing(target);
    // A negative duration means jump at once; zero still goes through the tween.
    if (seconds < 0) {
        view.SetValue(value);
    } else {
        TweenScroll(view, value, seconds).SetEase(ease);
    }
}

} // namespace game
