/*
 * Takes a message from level check to output. A line below the least level stops at once; any
 * other is formatted, stripped of its tags and handed to the sink if one is set, or else printed
 * to standard error. The level and the sink are file-wide state, so a change affects every later
 * line. One-time warnings go through the same path after a check against the set of those already
 * reported.
 */
#include "platform/log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <set>

namespace platform {
namespace {

LogLevel leastLevel = LogLevel::Warning;
std::function<void(LogLevel, std::string_view)> logSink;

/// Tag names are read regardless of case, as rich text reads them.
bool StartsWithTag(std::string_view text) {
    // The opening colour tag stops at "=", because a value follows it; the caller finds the ">"
    // itself.
    constexpr std::array<std::string_view, 6> kTags = {"<color=", "</color>", "<b>", "</b>", "<i>", "</i>"};
    const auto sameLetters = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::any_of(kTags.begin(), kTags.end(), [&](std::string_view tag) {
        return text.size() >= tag.size() && std::equal(tag.begin(), tag.end(), text.begin(), sameLetters);
    });
}

} // namespace

void SetLogLevel(LogLevel level) {
    leastLevel = level;
}

void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    logSink = std::move(sink);
}

std::string StripLogTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // Text that starts no known tag, or a tag with no ">" after it, is kept a byte at a time.
        // "<b>Hi</b> a<c" loses "<b>" and "</b>" and comes out as "Hi a<c".
        const size_t tagEnd = StartsWithTag(text) ? text.find('>') : std::string_view::npos;
        if (tagEnd == std::string_view::npos) {
            plain += text.front();
            text.remove_prefix(1);
        } else {
            text.remove_prefix(tagEnd + 1);
        }
    }
    return plain;
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Comes before the formatting, so a dropped line costs no string work.
    if (level < leastLevel) return;
    const std::string line = StripLogTags(fmt::vformat(format, args));
    if (logSink) {
        logSink(level, line);
        return;
    }
    // Indexed by the level's number, so the order must match LogLevel: Warning is 2 and gives
    // "warning".
    constexpr std::array kNames = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", kNames[static_cast<size_t>(level)], line.c_str());
}

void WarnCorrected(std::string_view place, std::string_view read, std::string_view counted) {
    static std::set<std::string, std::less<>> reported;
    // The key leaves out `counted`, and it is stored before the level is checked, so a warning
    // dropped for its level is not repeated later either.
    if (!reported.insert(fmt::format("{}: {}", place, read)).second) return;
    WriteLog(LogLevel::Warning, "Correcting {}: it reads {} and counts as {}",
             fmt::make_format_args(place, read, counted));
}

std::string Quoted(std::string_view text) {
    constexpr size_t kLongest = 60;
    // The limit is in bytes: 60 are shown whole, while 61 give the first 60, three dots and "(61
    // bytes)".
    return text.size() <= kLongest
               ? fmt::format("\"{}\"", text)
               : fmt::format("\"{}...\" ({} bytes)", text.substr(0, kLongest), text.size());
}

} // namespace platform
