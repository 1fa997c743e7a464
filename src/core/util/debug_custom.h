#pragma once

namespace game {

/// A log that is switched off: for what happens too often, or is too harmless, to be worth a line.
class DebugCustom {
public:
    static void Log(const auto&...) {}
    static void LogError(const auto&...) {}
    static void LogColor(const auto&...) {}
};

} // namespace game
