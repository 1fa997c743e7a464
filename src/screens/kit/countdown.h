#pragma once

#include <functional>

#include "platform/date_time.h"
#include "screens/kit/indicators.h"

namespace game {

/// "2d 03h" from a day up, "03:04:05" from an hour up, else "04:05". Never negative.
std::string FormatCountdown(platform::TimeSpan left);

/// Keeps a label showing the time left until something, whatever the time scale.
class Countdown : public Component {
public:
    using TimeLeft = std::function<platform::TimeSpan()>;
    using Format = std::function<std::string(platform::TimeSpan)>;

    /// Add it to the label's own object. `timeLeft` is asked when it is shown, then once a second.
    explicit Countdown(TimeLeft timeLeft, Format format = FormatCountdown);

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
    explicit CountdownPill(Countdown::TimeLeft timeLeft, Countdown::Format format = FormatCountdown);

    Countdown& countdown;
};

} // namespace game
