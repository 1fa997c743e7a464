#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace game {

class BuildingUIControl;
class CityMapState;

/// The manager of a map's scene: its rules, its interface, and the game's lobby put away while it is loaded.
/// So far it shows the town's picture under the interface; the town itself, its camera, its plots and their
/// payment, the people and the first visit's tutorial are still to be built into this scene.
class CityBuilderManager : public Component {
public:
    static constexpr const char* kScenePrefix = "city/";

    /// Null while no map's scene is loaded.
    static CityBuilderManager* Instance();

    /// Counts the finished plots: the info panel shows them, and a map that they open is announced.
    void UpdateProgressDisplay();
    void SaveData();
    /// Shows or hides the game's lobby, its tabs and its backdrop.
    static void ShowMenuUI(bool shown);

    std::unique_ptr<CityMapState> state;
    Ref<BuildingUIControl> UIControl;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Builds the scene of the map whose scene key the scene has.
void BuildCityMapScene(Scene& scene);

} // namespace game
