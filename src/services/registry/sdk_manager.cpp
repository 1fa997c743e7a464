/*
 * Holds one slot for each of three kinds of service, along with the client key and the choice of
 * server. Registering and unregistering both go through WithSlot, so they agree on which slot
 * belongs to a kind. The server addresses are read from the platform settings on each call.
 */
#include "services/registry/sdk_manager.h"

#include "platform/storage/settings.h"

namespace game {

SdkManager* SdkManager::Instance() {
    // Never destroyed: a service may still unregister while the program ends.
    static auto* instance = new SdkManager;
    return instance;
}

void SdkManager::Init(const std::string& newClientKey, bool sandbox) {
    // An empty key keeps the earlier one, whereas the sandbox flag is replaced on every call.
    if (!newClientKey.empty()) clientKey = newClientKey;
    isSandbox = sandbox;
}

std::string SdkManager::GetServerUrl() const {
    return isSandbox ? SdkManagerConstants::SandboxUrl() : SdkManagerConstants::ProductionUrl();
}

// The slots have different pointer types, so `change` must be generic. It takes the slot by
// reference to be able to set it; a kind without a slot changes nothing.
template <class Change>
void SdkManager::WithSlot(ServiceType serviceType, Change change) {
    if (serviceType == ServiceType::ADVERTISEMENT) change(adsManager);
    if (serviceType == ServiceType::MORE_GAME) change(moreGamesManager);
    if (serviceType == ServiceType::BUBBLE_ADVERTISEMENT) change(bubbleAdManager);
}

void SdkManager::RegisterService(ServiceType serviceType, ISdkService* service) {
    WithSlot(serviceType, [service]<class Interface>(Interface*& slot) {
        // The first service keeps the slot until it unregisters. One that lacks the interface
        // casts to null and leaves the slot free.
        if (!slot) slot = dynamic_cast<Interface*>(service);
    });
}

void SdkManager::UnregisterService(ServiceType serviceType, ISdkService* service) {
    WithSlot(serviceType, [service](auto*& slot) {
        // Only the holder empties the slot, so a service that never got it can unregister without
        // removing the one in place.
        if (slot == service) slot = nullptr;
    });
}

std::string SdkManagerConstants::SandboxUrl() {
    return platform::GetSetting("sdk_sandbox_url");
}

std::string SdkManagerConstants::ProductionUrl() {
    return platform::GetSetting("sdk_production_url");
}

void DeviceInfoUtils::AdvertisingIdentifierCallback(const std::string& advertisingId, bool,
                                                    const std::string&) {
    // Stored before the callback runs, so a listener that reads `adsId` finds the new value.
    adsId = advertisingId;
    if (onGetAdsId) onGetAdsId(adsId);
}

} // namespace game
