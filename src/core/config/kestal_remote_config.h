#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "platform/text_map.h"

namespace game {

/// Typed reads of the remote configuration. Each gives its fallback until the service is ready, when the
/// service does not hold the key, and when the text does not read as the type. No read depends on the locale.
class KestalRemoteConfig {
public:
    /// Only the first call of a run counts.
    static void RemoteConfigInit();
    static bool InitSuccess();
    /// Fetches and activates new values. `onComplete` runs when the fetch ends, whatever its outcome.
    static void FetchData(std::function<void()> onComplete = {});

    static int GetIntConfig(std::string_view key, int fallback);
    static float GetFloatConfig(std::string_view key, float fallback);
    static bool GetBoolConfig(std::string_view key, bool fallback);
    static std::string GetStringConfig(std::string_view key, std::string_view fallback);

    // A second set of values, which comes from a preference or from OnLoadConfig and not from the service.
    static void OnLoadConfig(platform::TextMap data);
    static int CachedIntConfig(std::string_view key, int fallback);
    static float CachedFloatConfig(std::string_view key, float fallback);
    static bool CachedBoolConfig(std::string_view key, bool fallback);
    static std::string CachedStringConfig(std::string_view key, std::string_view fallback);
};

} // namespace game
