/*
 * Turns its component's lifetime into a suspend and a resume of the banner, sending the resume
 * only if the suspend went out.
 */
#include "services/ads/banner_suspension.h"

#include "services/ads/ad_manager.h"

namespace game {

void BannerSuspension::Hold(bool held) {
    AdManager* ads = AdManager::Instance();
    if (held == isHeld || !ads) return;
    isHeld = held;
    ads->SuspendBanner(held);
}

} // namespace game
