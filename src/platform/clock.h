#pragma once

#include "platform/date_time.h"

namespace platform {

/// The only source of wall-clock time. It follows the system until SetManual hands it to the caller.
class Clock {
public:
    /// Local time, in the zone that TZ names.
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime Today() { return Now().Date(); }
    static DateTime UtcNow();
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

    /// Seconds since the program started; never jumps and never goes back.
    static double MonotonicSeconds();

    /// Sets the clock and stops it: from now on only Advance and Skip move it.
    static void SetManual(DateTime utc);
    /// Hands the clock back to the system, as a program starts.
    static void FollowSystem();
    /// Lets time pass on the manual clock.
    static void Advance(double seconds);
    /// Moves the manual wall clock alone, forward or back, as the player can in the system's settings.
    static void Skip(double seconds);
};

} // namespace platform
