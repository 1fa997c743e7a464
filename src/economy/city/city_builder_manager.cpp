#include "economy/city/city_builder_manager.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "economy/city/building_plot.h"
#include "economy/city/building_ui_control.h"
#include "economy/city/city_builder_camera.h"
#include "economy/city/city_builder_map_manager.h"
#include "economy/city/city_builder_tutorial.h"
#include "economy/city/city_celebration.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/render_feature.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "modes/skins/bg_controller.h"
#include "platform/input.h"
#include "platform/services/vibration.h"
#include "screens/base/screen_layers.h"
#include "screens/router/ui_controller.h"
#include "services/ads/banner_suspension.h"

namespace game {
namespace {

CityBuilderManager* instance = nullptr;

} // namespace

CityBuilderManager::CityBuilderManager() : state(std::make_unique<CityMapState>(CityMaps::Get())) {
    source = object.Add<engine::AudioSource>();
    // A toy's soft darkening towards the edges, in the ink of the interface.
    auto& look = object.Add<engine::RenderFeature>(
        engine::ScreenLook{.vignette = Color::Hex(0x2B2440, 0.22f), .vignetteWidth = 0.3f});
    look.SetEnabled(false);
    feature = look;
}

CityBuilderManager::~CityBuilderManager() {
    if (instance == this) instance = nullptr;
}

CityBuilderManager* CityBuilderManager::Instance() {
    return instance;
}

void CityBuilderManager::OnCreate() {
    instance = this;
    CityBuilderMapManager::SuspendGameCamera(true);
    object.Add<BannerSuspension>();
    if (GameManager::Instance()) UIControl = BuildingUIControl::Create(object.GetScene());
}

void CityBuilderManager::OnStart() {
    saveKey = state->map.saveName();
    if (feature) feature->SetEnabled(true);
    const CityProgress progress = state->Enter();
    hasReadSave = true;
    for (const Ref<BuildingPlot>& plot : buildingPlots) {
        if (plot) plot->Init(state->buildingPlots[plot->index]);
    }
    ShowMenuUI(false);
    if (UIControl) UIControl->ShowMap(state->map);
    Apply(progress);
    if (state->tutorial.phase() == CityTutorial::Phase::Waiting) StartRoutine(TutorialRoutine());
}

void CityBuilderManager::OnDestroy() {
    if (feature) feature->SetEnabled(false);
    // A town gone before its first frame holds the scene's values, not the player's.
    if (hasReadSave) SaveData();
    // At the end of the run the interface has gone first.
    if (IsShuttingDown()) return;
    ShowMenuUI(true);
    CityBuilderMapManager::SuspendGameCamera(false);
    // A town left during its celebration still offers the next one, as it would have at its end, unless
    // that is the town being entered.
    const bool entering = unannounced == CityMaps::Get().currentMapIndex;
    if (unannounced && !entering && GameManager::Instance() && GameManager::Instance()->UiController())
        BuildingUIControl::AnnounceUnlock(*unannounced);
}

void CityBuilderManager::PayFrame(float deltaTime) {
    const CityPaymentFrame frame = state->Update(deltaTime);
    if (frame.paid > 0) {
        for (const Ref<BuildingPlot>& plot : buildingPlots) {
            if (plot && state->buildingPlots[plot->index].isBuilding) {
                plot->UpdateVisuals(state->buildingPlots[plot->index]);
            }
        }
    }
    if (frame.ranDry) {
        StopConstructionSound();
        // As every other screen says it when the wallet cannot pay, with the way to the shop.
        if (GameManager::Instance() && GameManager::Instance()->UiController())
            Screens().OpenPopupNotEnoughGold(frame.dueWhenDry);
    }
    if (frame.finishedPlot < 0) return;
    for (const Ref<BuildingPlot>& plot : buildingPlots) {
        if (!plot || plot->index != frame.finishedPlot) continue;
        plot->UpdateVisuals(state->buildingPlots[plot->index]);
        plot->Finish();
    }
    PlayFinishSound();
    if (state->FinishedCount() < state->TotalCount()) return Apply(frame.progress);
    // The finished town is seen, and celebrated, before the notice of the next one covers it.
    CityProgress progress = frame.progress;
    const std::optional<int> unlocked = std::exchange(progress.unlockedMap, std::nullopt);
    Apply(progress);
    StartRoutine(CelebrateTown(unlocked));
}

Routine CityBuilderManager::CelebrateTown(std::optional<int> unlocked) {
    unannounced = unlocked;
    if (cityBuilderCamera && cityBuilderCamera->cam) {
        cityBuilderCamera->LockCamera(true);
        cityBuilderCamera->TweenCamera(cityBuilderCamera->rig.settings.defaultPos, kTownViewSeconds)
            .SetEase(Ease::InOutQuad);
    }
    if (UIControl) UIControl->Celebrate();
    co_await Seconds(kTownCelebrationSeconds);
    if (cityBuilderCamera) cityBuilderCamera->LockCamera(false);
    if (!UIControl) co_return;
    UIControl->EndCelebration();
    if (unannounced) UIControl->AnnounceUnlock(*std::exchange(unannounced, std::nullopt));
}

void CityBuilderManager::UpdateProgressDisplay() {
    Apply(state->UpdateProgress());
}

void CityBuilderManager::Apply(const CityProgress& progress) {
    if (progress.tutorialEnded == CityTutorial::Phase::Showing && cityBuilderCamera) {
        cityBuilderCamera->LockCamera(false);
    }
    if (!UIControl) return;
    // Ending the hint shows the hidden elements again too.
    if (progress.tutorialEnded == CityTutorial::Phase::Showing) UIControl->tutorial->EndTutorial();
    if (progress.tutorialEnded == CityTutorial::Phase::Waiting) UIControl->tutorial->ShowInteraction(true);
    if (progress.unlockedMap) UIControl->AnnounceUnlock(*progress.unlockedMap);
    UIControl->mapInfo->UpdateBuildingProgress(state->FinishedCount(), state->TotalCount());
}

Routine CityBuilderManager::TutorialRoutine() {
    if (UIControl) UIControl->tutorial->ShowInteraction(false);
    co_await Seconds(CityTutorial::kStartDelay);
    StartTutorial();
}

void CityBuilderManager::StartTutorial() {
    // A plot finished during the wait has already ended it.
    if (!state->tutorial.StartTutorial()) return;
    if (cityBuilderCamera) cityBuilderCamera->LockCamera(true);
    if (UIControl) UIControl->tutorial->StartTutorial();
    if (buildingPlots.empty() || !buildingPlots.front()) return;
    const Ref<BuildingPlot> plot = buildingPlots.front();
    FocusOnWorld(plot->object.Position()).OnComplete([this, plot] {
        const Camera* camera = Camera::Main();
        if (!UIControl || !plot || !camera) return;
        // The ring goes round the plot's pill, and the hand presses the site just under it.
        UIControl->tutorial->PlayHint(plot->PressPoint(*camera));
    });
}

Tween CityBuilderManager::FocusOnWorld(Vec3 target) {
    const Camera* camera = Camera::Main();
    if (!camera || !cityBuilderCamera || !cityBuilderCamera->cam) return {};
    const platform::ScreenSize screen = platform::GetScreenSize();
    const Vec2 point =
        UIControl ? UIControl->tutorial->FocusPoint()
                  : Vec2(static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2);
    const Vec3 from = cityBuilderCamera->cam->Position();
    const std::optional<Vec3> to = FocusCameraPosition(*camera, point, target, from);
    // The plot comes to the focus point's height as far as the bounds let the camera go, and the camera
    // stays across the middle, so that the first view holds the whole width of the town.
    const Vec3 focused = cityBuilderCamera->ClampLimit({from.x, from.y, to.value_or(from).z});
    return cityBuilderCamera->TweenCamera(focused, CityCameraRig::kFocusSeconds);
}

void CityBuilderManager::PlayConstructionSound() {
    if (!PlayerDataManager::GetSoundSetting() || !source) return;
    source->clip = constructionClip;
    source->loop = true;
    source->Play();
}

void CityBuilderManager::StopConstructionSound() {
    if (source) source->Stop();
}

void CityBuilderManager::PlayFinishSound() {
    if (!PlayerDataManager::GetSoundSetting() || !source) return;
    source->clip = finishClip;
    source->loop = false;
    source->Play();
    // As the sound goes, so does the buzz: the vibration setting is not asked.
    platform::Vibrate(kFinishVibration);
}

void CityBuilderManager::ShowMenuUI(bool shown) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->UiController()) return;
    // The lobby's tabs lead nowhere from a town.
    for (const ScreenLayer layer : {ScreenLayer::Lobby, ScreenLayer::TabBar})
        LayerRoot(layer).SetActive(shown);
    if (game->UiController()->BGControl) game->UiController()->BGControl->object.SetActive(shown);
}

} // namespace game
