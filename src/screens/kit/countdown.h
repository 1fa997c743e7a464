#pragma once

#include <functional>

#include "platform/date_time.h"
#include "screens/kit/indicators.h"

namespace game {

/// The forms in which the game writes a time that is left. Every countdown label takes one of these, so
/// that a feature's clock reads like the others of its kind. None counts a day as less than 24 hours.
namespace countdown {

/// "49:05:07": hours, minutes and seconds, the hours going on past a day.
std::string Clock(platform::TimeSpan left);
/// "05:07": the minutes and seconds within the hour.
std::string MinutesSeconds(platform::TimeSpan left);
/// "49h 05m 07s", "05m 07s" or "07s".
std::string Letters(platform::TimeSpan left);
/// "2d 1h", "2d", "3h 0m", "4m 5s" or "7s": the two largest parts.
std::string Short(platform::TimeSpan left);
/// "2d 01h".
std::string DaysHours(platform::TimeSpan left);
/// "49h 05m".
std::string HoursMinutes(platform::TimeSpan left);

} // namespace countdown

/// Keeps a label showing the time left until something, whatever the time scale.
class Countdown : public Component {
public:
    using TimeLeft = std::function<platform::TimeSpan()>;
    using Format = std::function<std::string(platform::TimeSpan)>;

    /// Add it to the label's own object. `timeLeft` is asked when it is shown, then once a second; the
    /// label shows `format` of it, never of less than nothing. `format` is one of those above, or builds on
    /// one.
    Countdown(TimeLeft timeLeft, Format format);

    /// For when the answer has changed other than by the passing of time.
    void Refresh();

    /// Once each time the time left is found to have run out.
    Event<> onExpired;

private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override;

    Label& label;
    TimeLeft timeLeft;
    Format format;
    int64_t shownAt = 0; // wall-clock second
    bool isExpired = false;
};

/// A pill with a clock and a countdown.
class CountdownPill : public Placed<CountdownPill, Pill> {
public:
    CountdownPill(Countdown::TimeLeft timeLeft, Countdown::Format format);

    Countdown& countdown;
};

} // namespace game
