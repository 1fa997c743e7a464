#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A signed length of time, in ticks of 100 ns. Arithmetic saturates.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr int64_t Ticks() const { return ticks; }

    // The parts of "2d 03:04:05"; each has the sign of the whole.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    /// TotalSeconds without its fraction, held within the range of an int.
    int WholeSeconds() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator-() const { return TimeSpan(ticks == INT64_MIN ? INT64_MAX : -ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

    int64_t ticks = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a calendar and a clock, in the years 1 to 9999, with no time zone. Arithmetic stops at
/// the ends of that range, and nothing depends on the locale.
class DateTime {
public:
    /// Midnight on 1 January of the year 1, which also serves as "never".
    constexpr DateTime() = default;
    /// Parts beyond their range carry over: month 13 is January of the next year.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Min() { return {}; }
    static DateTime Max() { return FromTicks(INT64_MAX); }
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(int64_t seconds);
    static int DaysInMonth(int year, int month);

    /// Reads the stored form or ISO 8601, each with or without a time. A zone is accepted and ignored.
    static std::optional<DateTime> Parse(std::string_view text);
    /// As Parse, but a zone is applied, which gives the instant in UTC.
    static std::optional<DateTime> ParseUtc(std::string_view text);
    /// For saved text: nothing if it is empty, and nothing with a warning that names `key` if unreadable.
    static std::optional<DateTime> ParseRecord(std::string_view text, std::string_view key);

    /// The stored form, "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// "yyyy-MM-ddTHH:mm:ss", with the fraction of a second if there is one.
    std::string ToIso() const;

    int64_t Ticks() const { return ticks; }
    int64_t UnixSeconds() const;
    int Year() const;
    int Month() const; // from 1
    int Day() const;   // from 1
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// Keeps the day of the month, or takes the last day of a month too short for it.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

} // namespace platform
