#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

/// Lines below this level are dropped. The default is Warning.
void SetLogLevel(LogLevel level);

/// Sends the log somewhere other than standard error; an empty sink restores that.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);

/// Removes the colour and emphasis tags that some messages carry.
std::string StripLogTags(std::string_view text);

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

/// The one warning for a stored or fetched value that the game reads otherwise than it says: `place` names
/// the key (and the member), `read` what it holds, `counted` what the game takes instead. Some values are
/// asked for in every frame, so each place and reading is reported once a run.
void WarnCorrected(std::string_view place, std::string_view read, std::string_view counted);
/// A text as a warning shows what was read: in quotes, and cut short when long.
std::string Quoted(std::string_view text);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

} // namespace platform
