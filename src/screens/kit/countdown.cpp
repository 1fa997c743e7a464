#include "screens/kit/countdown.h"

#include "core/util/helper.h"
#include "platform/clock.h"

namespace game {

std::string FormatCountdown(TimeSpan left) {
    left = std::max(left, TimeSpan());
    if (left.Days() > 0) return Helper::FormatTimeDayHour(left.Days(), left.Hours(), true);
    if (left.Hours() > 0) return Helper::FormatTime(left.Hours(), left.Minutes(), left.Seconds(), false);
    return Helper::FormatTime(left.Minutes(), left.Seconds(), false);
}

Countdown::Countdown(TimeLeft timeLeft, Format format)
    : label(*object.Get<Label>()), timeLeft(std::move(timeLeft)), format(std::move(format)) {}

void Countdown::Refresh() {
    shownAt = Clock::UtcNow().UnixSeconds();
    const TimeSpan left = std::max(timeLeft(), TimeSpan());
    label.SetText(format(left));
    const bool wasExpired = std::exchange(isExpired, left == TimeSpan());
    if (isExpired && !wasExpired) onExpired.Raise();
}

void Countdown::OnUpdate() {
    if (Clock::UtcNow().UnixSeconds() != shownAt) Refresh();
}

CountdownPill::CountdownPill(Countdown::TimeLeft timeLeft, Countdown::Format format)
    : Placed("", "icons/clock"),
      countdown(label.object.Add<Countdown>(std::move(timeLeft), std::move(format))) {
    Sized(300, 64);
}

} // namespace game
