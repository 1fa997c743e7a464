/*
 * Turns times into short texts, counts the days of play and tracks a sale. The day count and the
 * sale's start are stored and so outlast a call, while the sale's switch and length come from the
 * remote config. GetStartEvent has to run before GetStartEventTime can give a recorded start,
 * since it is what saves the date.
 */
#include "core/util/helper.h"

#include "core/config/kestal_remote_config.h"
#include "core/player/player_data_manager.h"
#include "core/save/saved_values.h"
#include "core/util/saturate.h"

namespace game {
namespace {

constexpr const char* kEventStartKey = "time_start_event_105";

std::string Pad(int number) {
    return fmt::format("{}{}", number <= 9 ? "0" : "", number);
}

} // namespace

std::string Helper::FormatTime(int minute, int second, bool isSpaceSpecial) {
    return isSpaceSpecial ? Pad(minute) + "m " + Pad(second) + "s" : Pad(minute) + ":" + Pad(second);
}

std::string Helper::FormatTime(int hour, int minute, int second, bool isSpaceSpecial) {
    return Pad(hour) + (isSpaceSpecial ? "h " : ":") + FormatTime(minute, second, isSpaceSpecial);
}

std::string Helper::FormatTimeDayHour(int day, int hour, bool isSpaceSpecial) {
    return std::to_string(day) + (isSpaceSpecial ? "d " + Pad(hour) + "h" : Pad(hour));
}

std::string Helper::FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial) {
    return isSpaceSpecial ? Pad(hour) + "h " + Pad(minute) + "m" : Pad(hour) + ":" + Pad(minute);
}

std::string Helper::GetTimeString(int seconds) {
    const int hours = seconds / 3600;
    // 3725 seconds give 1 hour, then 125 left over make 2 minutes, and 5 seconds remain. Once
    // hours show, zero minutes stay: 3605 reads "01h 00m 05s".
    const int minutes = seconds % 3600 / 60;
    if (hours != 0) return fmt::format("{:02}h {:02}m {:02}s", hours, minutes, seconds % 60);
    if (minutes != 0) return fmt::format("{:02}m {:02}s", minutes, seconds % 60);
    return fmt::format("{:02}s", seconds % 60);
}

std::string Helper::GetTimeString(TimeSpan span) {
    if (span.Days() > 0 && span.Hours() > 0) return fmt::format("{}d {}h", span.Days(), span.Hours());
    if (span.Days() > 0) return fmt::format("{}d", span.Days());
    if (span.Hours() > 0) return fmt::format("{}h {}m", span.Hours(), span.Minutes());
    if (span.Minutes() > 0) return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
    return fmt::format("{}s", span.Seconds());
}

bool Helper::CheckNewDay(std::string_view storedDate, bool /*isUnbiasedTime*/) {
    const auto date = DateTime::Parse(storedDate);
    return !date || CheckNewDay(*date);
}

bool Helper::CheckNewDay(DateTime date) {
    // Counting from the stored day's midnight makes the calendar day decide, not 24 hours: a login
    // at 23:50 is already old at 00:10, about 1.007 days after that midnight. A date in the future
    // gives a negative number and is not new.
    const double days = (Clock::Now() - date.Date()).TotalDays();
    LogDebug("total day---- {}", days);
    return days >= 1;
}

int Helper::GetDaysPlaying() {
    int days = PlayerDataManager::GetDaysPlaying();
    if (CheckNewDay(PlayerDataManager::GetTimeLogin())) {
        days = SaturatingAdd(days, 1);
        PlayerDataManager::SetDaysPlaying(days);
    }
    // Stamped after the check, which needs the previous login. A second call on the same day then
    // adds nothing.
    PlayerDataManager::SetTimeLogin(Clock::Now());
    LogDebug("day------------- {}", days);
    return days;
}

int Helper::GetDisplayLevel() {
    return Preferences::GetInt("DisplayStage", 1);
}

bool Helper::IsOnEventSale() {
    return KestalRemoteConfig::GetBoolConfig("time_start_event", false);
}

bool Helper::GetStartEvent() {
    if (!IsOnEventSale()) return false;
    // Written only while no date is saved, so later calls keep the first one.
    if (!GetSavedDate(kEventStartKey)) SetSavedDate(kEventStartKey, Clock::Now());
    return true;
}

DateTime Helper::GetStartEventTime() {
    // Without a saved start the answer is five days ago, further back than the four days
    // GetDaysEvent falls back to.
    return GetSavedDate(kEventStartKey).value_or(Clock::Now().AddDays(-5));
}

int Helper::GetDaysEvent() {
    return KestalRemoteConfig::GetIntConfig("day_end_event", 4);
}

int Helper::GetRandomGoldReward() {
    // The upper bound is left out, as ListUlti's index draws also rely on, so 249 is the most.
    return Random::Shared().Range(100, 250);
}

void Helper::SetLayerRecursively(Object& root, int layer) {
    root.SetLayer(layer);
    for (Object* child : root.Children()) SetLayerRecursively(*child, layer);
}

} // namespace game
