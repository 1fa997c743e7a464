#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace game {

class AppOpenAdManager;
class LoadingScreen;
class PopupGDPRManager;

/// Runs the start scene: asks for consent, loads the main scene behind the loading screen, fades that away,
/// and announces a first launch. It stays for the whole run.
class LoadingStartManager : public Component {
public:
    static constexpr int kStartScene = 0;
    static constexpr int kMainScene = 1;

    LoadingStartManager();
    static LoadingStartManager* Instance();

    void OnStart() override;

    /// What follows once consent is settled.
    void Init();
    void RunLoadingBar();
    void LoadMasterLevel();
    /// Shows an app-open ad, though not the first time it is ever called.
    void CheckShowAOA();

    /// Until the loading screen is gone.
    bool IsLoading() const { return static_cast<bool>(group); }

    /// Seconds for the first nine tenths of the bar.
    float timeLoading = 5;
    Ref<PopupGDPRManager> popupGDPR;
    AppOpenAdManager* appOpenAdManager;

private:
    Tween FillBar(float to, float seconds);
    Routine Fade();
    static void AnnounceFirstLaunch();

    Ref<LoadingScreen> group;
    std::shared_ptr<SceneLoad> loadSceneAsync;
};

} // namespace game
