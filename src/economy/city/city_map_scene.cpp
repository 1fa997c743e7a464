#include "economy/city/city_map_scene.h"

#include "economy/city/building_ui_control.h"
#include "economy/city/city_map_state.h"
#include "engine/assets/content.h"
#include "engine/scene/frame.h"
#include "screens/base/screen_layers.h"
#include "screens/base/ui_canvas_popup.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

Ref<CityBuilderManager> instance;

/// Stands where the town will be: its picture on the sky, behind the map's interface.
void AddTownPicture(BuildingUIControl& ui, const CityBuilderMap& map) {
    Box& sky = AddChild<Box>(ui, "sky").SetGradient(Color::Hex(0x7FD4FF), Color::Hex(0xD6F4F0)).Stretch(-200);
    sky.object.SetSiblingIndex(0);
    AddChild<Image>(sky, "town", map.icon).At(0, -40).Sized(1000, 867);
}

} // namespace

CityBuilderManager* CityBuilderManager::Instance() {
    return instance.Get();
}

void CityBuilderManager::OnCreate() {
    instance = *this;
    CityMaps& maps = CityMaps::Get();
    state = std::make_unique<CityMapState>(maps);
    BuildingUIControl& ui = BuildingUIControl::Create(object.GetScene());
    UIControl = ui;
    AddTownPicture(ui, state->map);
    ShowMenuUI(false);
    ui.mapInfo->UpdateMapName(state->map.name);
    const CityProgress progress = state->Enter();
    // The tutorial wants plots to hold; until the town has them it is left for a later visit.
    ui.mapInfo->UpdateBuildingProgress(state->FinishedCount(), state->TotalCount());
    if (progress.unlockedMap) ui.AnnounceUnlock(*progress.unlockedMap);
}

void CityBuilderManager::UpdateProgressDisplay() {
    const CityProgress progress = state->UpdateProgress();
    UIControl->mapInfo->UpdateBuildingProgress(state->FinishedCount(), state->TotalCount());
    if (progress.unlockedMap) UIControl->AnnounceUnlock(*progress.unlockedMap);
}

void CityBuilderManager::SaveData() {
    state->SaveData();
}

void CityBuilderManager::OnDestroy() {
    SaveData();
    // At the end of the run the interface has gone first.
    if (!IsShuttingDown()) ShowMenuUI(true);
}

void CityBuilderManager::ShowMenuUI(bool shown) {
    for (const ScreenLayer layer : {ScreenLayer::Lobby, ScreenLayer::TabBar})
        LayerRoot(layer).SetActive(shown);
}

void BuildCityMapScene(Scene& scene) {
    const auto& maps = CityMaps::Get().maps;
    const auto map =
        std::find_if(maps.begin(), maps.end(), [&](const auto& m) { return m.scene == scene.Key(); });
    if (map == maps.end())
        throw ContentError(fmt::format("{}: no map of the city has this scene", scene.Key()));
    scene.Create("CityBuilderManager").Add<CityBuilderManager>();
}

} // namespace game
