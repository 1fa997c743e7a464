/*
 * Gives a Countdown on the label two callbacks, one for the time left and one for its text, both
 * reading what Init last stored.
 */
#include "screens/widgets/show_time.h"

#include "core/util/helper.h"
#include "engine/ui/label.h"
#include "screens/kit/countdown.h"

namespace game {

ShowTime::ShowTime(Label& txtTime)
    : txtTime(txtTime),
      countdown(txtTime.object.Add<Countdown>([this] { return TimeLeft(); },
                                              [this](TimeSpan left) { return Format(left); })) {}

void ShowTime::Init(std::string prefix, bool show, std::optional<DateTime> untilUtc) {
    txtTime->object.SetActive(show);
    strBonus = std::move(prefix);
    isShowTime = show;
    until = untilUtc;
    // Comes after the fields are set, as the refresh reads them through the callbacks.
    if (show) countdown->Refresh();
}

TimeSpan ShowTime::TimeLeft() const {
    const DateTime now = Clock::UtcNow();
    // Without a set end, 22:30 UTC gives 1:30, and past midnight the target moves on to the next
    // one by itself.
    return until.value_or(now.Date().AddDays(1)) - now;
}

std::string ShowTime::Format(TimeSpan left) const {
    if (!isShowTime) return "";
    // Total hours, so that 2 days and 3 hours show as 51 and not as 3.
    const int hours = static_cast<int>(left.TotalHours());
    return strBonus + Helper::FormatTime(hours, left.Minutes(), left.Seconds(), false);
}

} // namespace game
