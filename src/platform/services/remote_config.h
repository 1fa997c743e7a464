#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "platform/text_map.h"

namespace platform {

enum class FetchOutcome { Completed, Failed, Cancelled };
enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::NoFetchYet;
    FetchFailureReason failureReason = FetchFailureReason::None;
    DateTime fetchTime;
    DateTime throttledEndTime;
};

/// Tuning values that can be changed without a new build. Fetched values count only once activated, and
/// activated values are kept from run to run.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(TextMap defaults, std::function<void()> done) = 0;
    /// Values fetched less than `cacheExpirySeconds` ago are served again without asking their source.
    virtual void Fetch(double cacheExpirySeconds, std::function<void(FetchOutcome)> done) = 0;
    virtual void Activate(std::function<void()> done) = 0;
    virtual FetchInfo Info() const = 0;

    /// The activated value, else the default. Earlier runs' values are there before the first frame.
    virtual std::optional<std::string> Find(std::string_view key) const = 0;

    /// For tools and tests: a value as if activated earlier, which no fetch of this run replaces.
    virtual void Override(std::string_view key, std::string_view text) = 0;
    /// For tools and tests: drops every override, as a later run in the same process finds none.
    virtual void ClearOverrides() = 0;
};

RemoteConfigService& RemoteConfig();

} // namespace platform
