#include "app/scenes.h"
#include "core/config/kestal_remote_config.h"
#include "core/start/loading_start_manager.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_service_screens.h"
#include "services/startup/popup_gdpr_manager.h"

namespace game {

void BuildStartScene(Scene& scene) {
    // This early, so that the main scene's first frame already reads the values of earlier runs.
    KestalRemoteConfig::RemoteConfigInit();

    scene.Create("AdManager").Add<AdManager>();
    PersistentScene().Create("LocalServiceScreens").Add<LocalServiceScreens>();
    LoadingStartManager& start = scene.Create("LoadingStartManager").Add<LoadingStartManager>();
    start.timeLoading = 1;
    start.popupGDPR = scene.Create("popupGDPR").Add<PopupGDPRManager>();
}

} // namespace game
