/*
 * Keeps dates and spans as counts of 100 ns ticks, dates from 1 January of the year 1, and
 * converts them to and from calendar parts with std::chrono. Text goes through one Scanner, from
 * date to time to zone; a failure is noted on the way and Scan judges it at the end. Dates are
 * built through FromTicks, which holds the count within the years 1 to 9999, so the methods that
 * read the parts need no range checks.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include "platform/log.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

// Days from 1 January of the year 1, where ticks start, to 1 January 1970, where chrono::sys_days
// starts.
constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

chrono::year_month_day Calendar(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

/// Takes a text apart from the left. One failure spoils the whole reading.
struct Scanner {
    std::string_view text;
    bool failed = false;

    bool AtDigit() const { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

    bool Accept(char c) {
        if (!text.starts_with(c)) return false;
        text.remove_prefix(1);
        return true;
    }

    void Expect(char c) { failed |= !Accept(c); }

    // Stops once the value passes max, so a long run of digits cannot overflow: "2024" read as a
    // month fails at 20. The result is clamped even on failure, so later steps such as DaysInMonth
    // get a valid month.
    int Number(int min, int max) {
        failed |= !AtDigit();
        int value = 0;
        for (; AtDigit() && value <= max; text.remove_prefix(1)) value = value * 10 + (text[0] - '0');
        failed |= value < min || value > max;
        return std::clamp(value, min, max);
    }
};

DateTime ScanDate(Scanner& in) {
    const bool iso = in.text.find('/') == in.text.npos;
    const char separator = iso ? '-' : '/';
    int year = 0;
    if (iso) {
        year = in.Number(1, 9999);
        in.Expect(separator);
    }
    const int month = in.Number(1, 12);
    in.Expect(separator);
    const int day = in.Number(1, 31);
    if (!iso) {
        in.Expect(separator);
        year = in.Number(1, 9999);
    }
    in.failed |= day > DateTime::DaysInMonth(year, month);
    return {year, month, day};
}

TimeSpan ScanTime(Scanner& in) {
    int64_t ticks = in.Number(0, 23) * TimeSpan::kTicksPerHour;
    in.Expect(':');
    ticks += in.Number(0, 59) * TimeSpan::kTicksPerMinute;
    if (in.Accept(':')) ticks += in.Number(0, 59) * TimeSpan::kTicksPerSecond;
    if (in.Accept('.')) {
        // The first digit counts tenths, so ".5" adds 5,000,000 ticks. After seven digits the unit
        // is 0, and further digits are consumed without effect.
        for (int64_t unit = TimeSpan::kTicksPerSecond / 10; in.AtDigit(); unit /= 10) {
            ticks += (in.text[0] - '0') * unit;
            in.text.remove_prefix(1);
        }
    }
    return TimeSpan::FromTicks(ticks);
}

TimeSpan ScanZone(Scanner& in) {
    if (in.Accept('+')) return ScanTime(in);
    if (in.Accept('-')) return -ScanTime(in);
    in.Accept('Z');
    return {};
}

std::optional<DateTime> Scan(std::string_view text, bool applyZone) {
    Scanner in{text};
    DateTime result = ScanDate(in);
    if (in.Accept(' ') || in.Accept('T')) {
        result = result + ScanTime(in);
        const TimeSpan zone = ScanZone(in);
        // A zone ahead of UTC is taken off: "2024-03-01T01:00+02:00" gives 23:00 on 29 February.
        if (applyZone) result = result - zone;
    }
    return in.failed || !in.text.empty() ? std::nullopt : std::optional(result);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN would pass through the clamp below, and converting it to an integer is undefined.
    if (std::isnan(seconds)) return {};
    // Apart from the fraction, so that whole seconds stay exact however many they are.
    constexpr double kLimit = INT64_MAX / kTicksPerSecond - 1;
    double whole = 0;
    const double fraction = std::modf(std::clamp(seconds, -kLimit, kLimit), &whole);
    return TimeSpan(static_cast<int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

int TimeSpan::WholeSeconds() const {
    return static_cast<int>(std::clamp<int64_t>(ticks / kTicksPerSecond, INT_MIN, INT_MAX));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum can overflow only if both terms have the same sign, so the sign of one tells which end
    // was passed.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) sum = ticks < 0 ? INT64_MIN : INT64_MAX;
    return TimeSpan(sum);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Counts months from January of the year 0: month 13 of 2023 is 24,288, which divides into
    // 2024 and month 1. The clamp keeps the year within what chrono::year can hold, yet reaches
    // past both ends of the range, where FromTicks cuts off.
    const int64_t months = std::clamp<int64_t>(int64_t{year} * 12 + month - 1, 0, 10'000 * 12);
    const chrono::sys_days first =
        chrono::year(static_cast<int>(months / 12)) / static_cast<int>(months % 12 + 1) / 1;
    const int64_t days = first.time_since_epoch().count() + day - 1;
    *this = FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime result;
    result.ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    return result;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromTicks(kUnixEpochDay * TimeSpan::kTicksPerDay).AddSeconds(static_cast<double>(seconds));
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return Scan(text, false);
}

std::optional<DateTime> DateTime::ParseUtc(std::string_view text) {
    return Scan(text, true);
}

std::optional<DateTime> DateTime::ParseRecord(std::string_view text, std::string_view key) {
    const auto date = Parse(text);
    if (date || text.empty()) return date;
    WarnCorrected(key, Quoted(text), "no date");
    return std::nullopt;
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(),
                       Second());
}

std::string DateTime::ToIso() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                                   Minute(), Second());
    if (const int64_t fraction = ticks % TimeSpan::kTicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // Drops trailing zeros, so ".5000000" becomes ".5". The fraction is not 0 here, so a digit
        // remains.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

int64_t DateTime::UnixSeconds() const {
    // Ticks are not negative, so the division rounds down before 1970 too: half a second before it
    // gives -1.
    return ticks / TimeSpan::kTicksPerSecond - kUnixEpochDay * 86'400;
}

int DateTime::Year() const {
    return int{Calendar(ticks).year()};
}
int DateTime::Month() const {
    return static_cast<int>(unsigned{Calendar(ticks).month()});
}
int DateTime::Day() const {
    return static_cast<int>(unsigned{Calendar(ticks).day()});
}
Weekday DateTime::DayOfWeek() const {
    return static_cast<Weekday>((ticks / TimeSpan::kTicksPerDay + 1) % 7); // day 0 was a Monday
}

DateTime DateTime::AddMonths(int months) const {
    // Starting from day 1 keeps a long month from spilling over: 31 January 2024 plus one month
    // gives 1 February, then min(31, 29) - 1 = 28 days more, 29 February.
    const DateTime first(Year() + months / 12, Month() + months % 12, 1);
    return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

} // namespace platform
