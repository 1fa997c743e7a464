#pragma once

#include <functional>
#include <string>

#include "platform/services/service_event.h"

namespace platform {

/// Records what players do.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Answers whether this service and the remote configuration can be used.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    /// Off at first.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// An event after this long a silence begins a new visit.
    virtual void SetSessionTimeout(double seconds) = 0;
    virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void RequestInstanceId(std::function<void(const std::string&)> done) = 0;
};

AnalyticsService& AnalyticsBackend();

enum class AdSource { Mediated, Direct };

struct AdRevenue {
    std::string network;
    AdSource source = AdSource::Mediated;
    double amount = 0;
    std::string currency;
    EventParams extras;
};

/// Tells where players and revenue come from.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(const std::string& developerKey) = 0;
    virtual std::string DeviceId() = 0;
    virtual void SendEvent(const std::string& name, const EventParams& values) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

AttributionService& Attribution();

} // namespace platform
