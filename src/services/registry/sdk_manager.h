#pragma once

#include <string_view>

#include "services/registry/sdk_services.h"

namespace game {

/// Finds a service by its kind. The first to register keeps its slot until it unregisters.
class SdkManager final : public IServiceManager {
public:
    static SdkManager* Instance();

    /// An empty key leaves the old one.
    void Init(const std::string& newClientKey, bool sandbox);
    bool IsSandbox() const { return isSandbox; }
    std::string GetServerUrl() const;

    void RegisterService(ServiceType serviceType, ISdkService* service) override;
    void UnregisterService(ServiceType serviceType, ISdkService* service) override;

    IAdsManager* AdsManager() const { return adsManager; }
    IMoreGamesManager* MoreGamesManager() const { return moreGamesManager; }
    IBubbleAdManager* BubbleAdManager() const { return bubbleAdManager; }

    static inline std::string clientKey;
    static inline bool isSandbox = true;

private:
    template <class Change>
    void WithSlot(ServiceType serviceType, Change change);

    IAdsManager* adsManager = nullptr;
    IMoreGamesManager* moreGamesManager = nullptr;
    IBubbleAdManager* bubbleAdManager = nullptr;
};

/// How requests to the services' back end are addressed.
struct SdkManagerConstants {
    static std::string SandboxUrl();
    static std::string ProductionUrl();

    static constexpr std::string_view kClientKeyHeader = "X-Client-Key";
    static constexpr std::string_view kSecretKeyHeader = "X-Secret-Key";
    static constexpr std::string_view kDeviceIdHeader = "X-Device-Id";
    static constexpr std::string_view kDeviceOsHeader = "X-Device-Os";
    static constexpr std::string_view kAuthTokenHeader = "X-Auth-Token";
    static constexpr std::string_view kContentTypeHeader = "Content-Type";
    static constexpr std::string_view kContentType = "application/json";
};

struct SdkReturnCode {
    static constexpr int SUCCESS = 0;
};

template <class T>
struct ServerResponse {
    bool IsSuccess() const { return code == SdkReturnCode::SUCCESS; }

    int code = 0;
    T data{};
};

/// Holds the device's advertising identifier once a platform that has one reports it.
struct DeviceInfoUtils {
    static void AdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                              const std::string& errorMsg);

    static inline std::string adsId;
    static inline std::function<void(const std::string&)> onGetAdsId;
};

} // namespace game
