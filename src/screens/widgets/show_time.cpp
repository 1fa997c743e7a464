#include "screens/widgets/show_time.h"

#include "engine/ui/label.h"
#include "screens/kit/countdown.h"

namespace game {

ShowTime::ShowTime(Label& txtTime)
    : txtTime(txtTime),
      countdown(txtTime.object.Add<Countdown>(
          [this] { return TimeLeft(); },
          [this](TimeSpan left) { return strBonus + countdown::Clock(left); })) {}

void ShowTime::Init(std::string prefix, bool show, std::optional<DateTime> untilUtc) {
    txtTime->object.SetActive(show);
    strBonus = std::move(prefix);
    until = untilUtc;
    if (show) countdown->Refresh();
}

TimeSpan ShowTime::TimeLeft() const {
    const DateTime now = Clock::UtcNow();
    return until.value_or(now.Date().AddDays(1)) - now;
}

} // namespace game
