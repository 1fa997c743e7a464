#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

struct ManualTime {
    DateTime origin;
    double elapsed = 0; // kept in seconds: sixtieths are no whole number of ticks, and would drift
};

std::optional<ManualTime> manual;
const auto programStart = std::chrono::steady_clock::now();

TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t instant = utc.UnixSeconds();
    std::tm parts{};
    localtime_r(&instant, &parts);
    return TimeSpan::FromSeconds(static_cast<double>(parts.tm_gmtoff));
}

} // namespace

DateTime Clock::UtcNow() {
    if (manual) return manual->origin.AddSeconds(manual->elapsed);
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0).AddSeconds(sinceEpoch.count());
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + ZoneOffsetAt(utc);
}

DateTime Clock::ToUtc(DateTime local) {
    // The first guess can fall on the other side of a change to or from summer time.
    return local - ZoneOffsetAt(local - ZoneOffsetAt(local));
}

double Clock::MonotonicSeconds() {
    if (manual) return manual->elapsed;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - programStart).count();
}

void Clock::SetManual(DateTime utc) {
    tzset();
    const double elapsed = manual ? manual->elapsed : 0;
    manual = ManualTime{utc.AddSeconds(-elapsed), elapsed};
}

void Clock::FollowSystem() {
    manual.reset();
}

void Clock::Advance(double seconds) {
    if (manual) manual->elapsed += seconds;
}

void Clock::Skip(double seconds) {
    if (manual) manual->origin = manual->origin.AddSeconds(seconds);
}

} // namespace platform
