#include "app/scenes.h"

#include "core/flow/level_manager.h"
#include "core/start/loading_start_manager.h"
#include "engine/assets/json.h"
#include "puzzle/level/level_file.h"
#include "puzzle/progress/timer.h"

namespace game {

void StartGame() {
    RegisterScene(LoadingStartManager::kStartScene, "Start", BuildStartScene);
    RegisterScene(LoadingStartManager::kMainScene, "Main", BuildMainScene);
    SetSceneCatalogue(BuildCatalogueScene);
    LoadScene(LoadingStartManager::kStartScene);
}

void BuildCatalogueScene(Scene& scene) {
    BuildLevelScene(scene, Json::Load(fmt::format("levels/{}.json", scene.Key())));
}

void BuildLevelScene(Scene& scene, const Json& file) {
    // Each mode's builder adds the level's LevelManager.
    const std::string mode = file["mode"].String();
    if (BoardKindOf(mode)) {
        // PENDING(BroxController): build the board from the parsed level in place of these two lines
        if (!ParseLevel(scene.Key(), file).tutorial) scene.Create("Timer").Add<puzzle::Timer>();
        scene.Create("LevelManager").Add<LevelManager>();
    } else {
        file["mode"].Fail("there is no such mode");
    }
}

} // namespace game
