/*
 * Takes the game from its start scene into the main scene. OnStart waits for consent, Init then
 * starts the scene load and the bar together, and Fade waits for both before it removes the
 * screen. The bar runs on its own clock and does not measure the load, which is why it stops at
 * nine tenths until the scene is done.
 */
#include "core/start/loading_start_manager.h"

#include "core/events/event_broker.h"
#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "core/start/loading_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "platform/storage/preferences.h"
#include "screens/base/screen_layers.h"
#include "services/ads/ad_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/mediation_manager.h"
#include "services/startup/popup_gdpr_manager.h"

namespace game {
namespace {

using platform::Preferences;

Ref<LoadingStartManager> instance;

} // namespace

LoadingStartManager::LoadingStartManager() : appOpenAdManager(AppOpenAdManager::Instance()) {
    instance = this;
    // In front of the level cover, behind toasts and the consent form.
    object.Add<Canvas>(static_cast<int>(ScreenLayer::Overlay) * kSortOrdersPerLayer - 1);
    group = AddChild<LoadingScreen>(this, "group");
}

LoadingStartManager* LoadingStartManager::Instance() {
    return instance;
}

void LoadingStartManager::OnStart() {
    // Set before the check, so that it is in place even if consent is settled at once.
    popupGDPR->ActInitDone = [this] { Init(); };
    popupGDPR->CheckGDPR();
}

void LoadingStartManager::Init() {
    LogInfo("Init Splash");
    AdManager::Instance()->Init();
    // Must come before the main scene is loaded, as the bar and the Fade routine live on this
    // object and have to outlast the start scene.
    KeepAcrossLoads(object);
    RunLoadingBar();
}

void LoadingStartManager::LoadMasterLevel() {
    loadSceneAsync = LoadScene(kMainScene);
}

void LoadingStartManager::RunLoadingBar() {
    LoadMasterLevel();
    FillBar(0.9f, timeLoading).SetEase(Ease::OutQuint).OnComplete([this] { StartRoutine(Fade()); });
}

// Starts from the progress shown now, so a second fill carries on where the first ended.
Tween LoadingStartManager::FillBar(float to, float seconds) {
    return TweenValue(group, group->Progress(), to, seconds, [this](float fill) { group->SetProgress(fill); })
        .Unscaled();
}

// On unscaled time: the first level starts behind the screen, and may pause the game.
Routine LoadingStartManager::Fade() {
    co_await UnscaledSeconds(0.5f);
    co_await Until([this] { return loadSceneAsync->isDone; });
    // Thrown before the fade, so after a failed load the screen stays up with its bar at nine
    // tenths.
    if (!loadSceneAsync->error.empty()) throw std::runtime_error(loadSceneAsync->error);

    // Not awaited: its 0.1 seconds fit inside the 0.2 of the fade, which ends before the group is
    // destroyed.
    FillBar(1, 0.1f);
    co_await TweenFade(*group, 0, 0.2f).Unscaled();
    group->object.DestroyNow();
    AnnounceFirstLaunch();
}

void LoadingStartManager::AnnounceFirstLaunch() {
    const bool isNewPlayer = StageData::DisplayStage() == 1 && PlayerDataManager::GetPlayTimes() <= 1;
    if (!isNewPlayer || Preferences::GetInt("FirstTime") == 1) return;
    // Stored before the event goes out, so the launch counts as announced whatever the listeners
    // do.
    Preferences::SetInt("FirstTime", 1);
    EventBroker::Instance()->EmitFirstTimeIngame();
}

void LoadingStartManager::CheckShowAOA() {
    if (Preferences::GetInt("isFirstShowAOA") == 1) {
        AdManager::Instance()->Mediation().ShowAOAIfReady();
    }
    Preferences::SetInt("isFirstShowAOA", 1);
}

} // namespace game
