/*
 * Writes a time left in several forms and keeps a label showing it. OnUpdate calls Refresh when
 * the wall-clock second has changed, and Refresh asks timeLeft, writes the label and raises
 * onExpired on reaching zero.
 */
#include "screens/kit/countdown.h"

#include "core/util/helper.h"
#include "platform/clock.h"

namespace game {

namespace {

int WholeHours(TimeSpan left) {
    // Total hours do not start again with each day: 2 days and 1 hour give 49.
    return static_cast<int>(left.TotalHours());
}

} // namespace

namespace countdown {

std::string Clock(TimeSpan left) {
    return Helper::FormatTime(WholeHours(left), left.Minutes(), left.Seconds(), false);
}

std::string MinutesSeconds(TimeSpan left) {
    return Helper::FormatTime(left.Minutes(), left.Seconds(), false);
}

std::string Letters(TimeSpan left) {
    return Helper::GetTimeString(left.WholeSeconds());
}

std::string Short(TimeSpan left) {
    return Helper::GetTimeString(left);
}

std::string DaysHours(TimeSpan left) {
    return Helper::FormatTimeDayHour(left.Days(), left.Hours(), true);
}

std::string HoursMinutes(TimeSpan left) {
    return Helper::FormatTimeIgnorSecond(WholeHours(left), left.Minutes(), true);
}

} // namespace countdown

Countdown::Countdown(TimeLeft timeLeft, Format format)
    : label(*object.Get<Label>()), timeLeft(std::move(timeLeft)), format(std::move(format)) {}

void Countdown::Refresh() {
    shownAt = Clock::UtcNow().UnixSeconds();
    // Overdue times become exactly zero, which the expiry test below relies on.
    const TimeSpan left = std::max(timeLeft(), TimeSpan());
    label.SetText(format(left));
    // Only the change to zero raises the event; a time left that grows again re-arms it.
    const bool wasExpired = std::exchange(isExpired, left == TimeSpan());
    if (isExpired && !wasExpired) onExpired.Raise();
}

void Countdown::OnUpdate() {
    if (Clock::UtcNow().UnixSeconds() != shownAt) Refresh();
}

// The countdown goes on the label's object, since it looks for its Label there.
CountdownPill::CountdownPill(Countdown::TimeLeft timeLeft, Countdown::Format format)
    : Placed("", "icons/clock"),
      countdown(label.object.Add<Countdown>(std::move(timeLeft), std::move(format))) {
    Sized(300, 64);
}

} // namespace game
