/*
 * Turns configuration text into ints, floats, bools and strings, or gives the caller's fallback.
 * Two sources feed the same parsers: Active asks the platform service once initSuccess is set, and
 * Cached looks in cachedConfig, which is filled from a preference or by OnLoadConfig. Numbers and
 * service bools then pass through OrDefault, which settles between value and fallback. New service
 * values arrive through FetchData, which fetches, calls back, logs and then activates.
 */
#include "core/config/kestal_remote_config.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/json.h"
#include "platform/services/remote_config.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using Text = std::optional<std::string>;

constexpr double kCacheExpirySeconds = 3 * 3600;

// Set as soon as RemoteConfigInit is entered, while initSuccess waits for the service's callback,
// so between the two the service's values are not read yet.
bool isInit = false;
bool initSuccess = false;
platform::TextMap cachedConfig;

Text Active(std::string_view key) {
    return initSuccess ? platform::RemoteConfig().Find(key) : std::nullopt;
}

Text Cached(std::string_view key) {
    const auto found = cachedConfig.find(std::string(key));
    return found == cachedConfig.end() ? std::nullopt : Text(found->second);
}

// The whole text must be one number of the asked type. " +12 " is trimmed to "+12", loses its plus
// and reads as 12, while "12px" and, for an int, "3.5" stop short of the end and give nullopt.
template <class Number>
std::optional<Number> ReadNumber(const Text& value) {
    if (!value) return std::nullopt;
    constexpr std::string_view kBlanks = " \t\r\n";
    std::string_view text = *value;
    // For text that is all blanks the search gives npos, and min cuts that to the size so that
    // remove_prefix stays in range. On the next line npos + 1 wraps to 0, which leaves an empty
    // view that from_chars refuses.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars accepts a leading minus but no plus. "+-5" keeps its plus and so fails, where
    // stripping it would let it read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    // A number too large for the type has already failed through the error code, such as
    // 3000000000 for a 32-bit int. The finite test is for floats, as from_chars also reads "inf"
    // and "nan".
    return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Takes its own copy, because the letters are lowered in place. "TRUE" and "On" read as true, and
// "2" is neither list's word and gives nullopt.
std::optional<bool> ReadBool(Text text) {
    if (!text) return std::nullopt;
    for (char& c : *text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    for (const char* word : {"1", "true", "t", "yes", "y", "on"}) {
        if (*text == word) return true;
    }
    for (const char* word : {"0", "false", "f", "no", "n", "off", ""}) {
        if (*text == word) return false;
    }
    return std::nullopt;
}

/// What a fetched value reads as, or the default with a warning when it does not read as the asked type.
template <class Value>
Value OrDefault(std::string_view key, const Text& text, std::optional<Value> read, Value fallback) {
    // Missing text falls back silently; only text that is there and cannot be read draws the
    // warning.
    if (text && !read)
        platform::WarnCorrected(fmt::format("remote value {}", key), platform::Quoted(*text),
                                fmt::format("{}", fallback));
    return read.value_or(fallback);
}

void LoadCachedConfig() {
    const std::string text = platform::Preferences::GetString("CONFIG_CACHED");
    if (text.empty()) return;
    try {
        // Filled apart and moved over only when every member has been read, so a ContentError
        // halfway leaves cachedConfig as it was.
        platform::TextMap values;
        for (const auto& [key, value] : Json::Parse(text, "CONFIG_CACHED").Members())
            values[key] = value.String();
        cachedConfig = std::move(values);
    } catch (const ContentError& error) {
        LogError("{}", error.what());
    }
}

void LogOutcome(platform::FetchOutcome outcome) {
    switch (outcome) {
        case platform::FetchOutcome::Cancelled:
            return LogInfo("Fetch canceled.");
        case platform::FetchOutcome::Failed:
            return LogInfo("Fetch encountered an error.");
        case platform::FetchOutcome::Completed:
            return LogInfo("Fetch completed successfully!");
    }
}

void ActivateIfFetched() {
    using platform::FetchFailureReason;
    using platform::LastFetchStatus;

    const platform::FetchInfo info = platform::RemoteConfig().Info();
    // Only a successful fetch is activated. The other states are at most logged.
    if (info.status == LastFetchStatus::Success) {
        platform::RemoteConfig().Activate([time = info.fetchTime] {
            LogInfo("Remote data loaded and ready (last fetch time {}).", time.ToString());
        });
    } else if (info.status == LastFetchStatus::Pending) {
        LogInfo("Latest Fetch call still pending.");
    } else if (info.status == LastFetchStatus::Failure &&
               info.failureReason == FetchFailureReason::Throttled) {
        LogInfo("Fetch throttled until {}", info.throttledEndTime.ToString());
    } else if (info.status == LastFetchStatus::Failure && info.failureReason == FetchFailureReason::Error) {
        LogInfo("Fetch failed for unknown reason");
    }
}

} // namespace

void KestalRemoteConfig::RemoteConfigInit() {
    // The exchange sets the flag and returns its old value, so a repeated call cannot reload the
    // preference over values that OnLoadConfig has put in place.
    if (std::exchange(isInit, true)) return;
    // The service gets no defaults: each lives where its value is read.
    platform::RemoteConfig().SetDefaults({}, [] {
        LogInfo("RemoteConfig configured and ready!");
        initSuccess = true;
    });
    LoadCachedConfig();
}

bool KestalRemoteConfig::InitSuccess() {
    return initSuccess;
}

void KestalRemoteConfig::FetchData(std::function<void()> onComplete) {
    LogInfo("Fetching data...");
    platform::RemoteConfig().Fetch(kCacheExpirySeconds,
                                   [onComplete = std::move(onComplete)](platform::FetchOutcome outcome) {
                                       // Runs before activation is asked for, so a callback cannot
                                       // count on reading the newly fetched values.
                                       if (onComplete) onComplete();
                                       LogOutcome(outcome);
                                       ActivateIfFetched();
                                   });
}

int KestalRemoteConfig::GetIntConfig(std::string_view key, int fallback) {
    const Text text = Active(key);
    return OrDefault(key, text, ReadNumber<int>(text), fallback);
}

float KestalRemoteConfig::GetFloatConfig(std::string_view key, float fallback) {
    const Text text = Active(key);
    return OrDefault(key, text, ReadNumber<float>(text), fallback);
}

bool KestalRemoteConfig::GetBoolConfig(std::string_view key, bool fallback) {
    const Text text = Active(key);
    return OrDefault(key, text, ReadBool(text), fallback);
}

std::string KestalRemoteConfig::GetStringConfig(std::string_view key, std::string_view fallback) {
    // Any text is a valid string, so there is nothing to warn about and OrDefault is not needed.
    return Active(key).value_or(std::string(fallback));
}

void KestalRemoteConfig::OnLoadConfig(platform::TextMap data) {
    Json json = Json::Object();
    for (const auto& [key, value] : data) json.Set(key, value);
    LogInfo("OnLoadConfig{}", json.Dump());
    // Replaces the whole set, so keys missing from the new data fall back from now on. The move
    // comes last because the log above still reads the data.
    cachedConfig = std::move(data);
}

int KestalRemoteConfig::CachedIntConfig(std::string_view key, int fallback) {
    const Text text = Cached(key);
    return OrDefault(key, text, ReadNumber<int>(text), fallback);
}

float KestalRemoteConfig::CachedFloatConfig(std::string_view key, float fallback) {
    const Text text = Cached(key);
    return OrDefault(key, text, ReadNumber<float>(text), fallback);
}

bool KestalRemoteConfig::CachedBoolConfig(std::string_view key, bool fallback) {
    // Goes through the int reader and not ReadBool, with the fallback passed as 1 or 0. Only 1
    // counts as true, so "1" gives true and "2" gives false.
    return CachedIntConfig(key, fallback) == 1;
}

std::string KestalRemoteConfig::CachedStringConfig(std::string_view key, std::string_view fallback) {
    return Cached(key).value_or(std::string(fallback));
}

} // namespace game
