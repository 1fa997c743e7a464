/*
 * Creates the objects of a flat level's frame and of the main scene's board services, one named
 * object for each, and wires the level's WorldAPI into its LevelManager. It also fills
 * PrefabStorage with templates, each a name and a function that adds the component.
 */
#include "puzzle/build/level_frame.h"

#include "core/flow/level_manager.h"
#include "core/scene/prefab_storage.h"
#include "modes/skins/bg_controller.h"
#include "modes/skins/board_controller.h"
#include "modes/world/break_off_effects.h"
#include "modes/world/world_api.h"
#include "puzzle/commands/black_board_api.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/physics/physic_2d_mechanics.h"
#include "puzzle/physics/physic_helper.h"

namespace game {

WorldAPI& BuildLevelFrame(Scene& scene, float panelY) {
    // The object is moved only by the difference from the art area's centre at y -0.45: the
    // default panelY gives 0, and a panelY of 0 raises it by 0.45.
    scene.Create("Panel").SetPosition({0, panelY - layout::kArtArea.Center().y, 0}).Add<BoardController>();
    auto& level = scene.Create("LevelManager").Add<LevelManager>();
    level.object.Add<Physic2DMechanics>();
    level.worldAPI = scene.Create("World").Add<WorldAPI>();
    return *level.worldAPI;
}

void BuildBoardServices(Scene& mainScene) {
    PhysicHelper::SetUpLayerMatrix();
    mainScene.Create("CommandStack").Add<CommandStack>();
    mainScene.Create("BlackBoard").Add<BlackBoardAPI>();
    mainScene.Create("Background").Add<BGController>();

    PrefabStorage& prefabs = *PrefabStorage::Instance();
    prefabs.Hammer = {"Hammer", [](Object& object) { object.Add<Hammer>(); }};
    prefabs.BakeShape = {"BreakShape", [](Object& object) { object.Add<BreakShape>(); }};
    prefabs.VirtualScrew2D = Physic2DMechanics::VirtualScrewTemplate();
}

} // namespace game
