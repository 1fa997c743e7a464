#pragma once

#include <CLI/CLI.hpp>

#include "app/version.h"
#include "platform/log.h"

namespace game {

/// The options that the game and the driver share. --log-level takes effect as it is parsed.
inline void AddCommonOptions(CLI::App& app) {
    using platform::LogLevel;
    static const std::map<std::string, LogLevel> levels{{"debug", LogLevel::Debug},
                                                        {"info", LogLevel::Info},
                                                        {"warning", LogLevel::Warning},
                                                        {"error", LogLevel::Error}};
    app.set_version_flag("--version", "Quarter Turn " + std::string(Version()));
    app.add_option_function<std::string>(
           "--log-level", [](const std::string& name) { platform::SetLogLevel(levels.at(name)); },
           "The least grave messages to show")
        ->check(CLI::IsMember(levels))
        ->default_str("warning");
}

} // namespace game
