/*
 * Ties scene keys to the functions that build them and picks a level's builder by the mode its
 * JSON names. The start and main scenes are registered by key, while other scenes come through
 * BuildCatalogueScene, which loads a level file when the key is neither a city map nor the arena.
 * BuildLevelScene then pairs each mode's parser with its builder.
 */
#include "app/scenes.h"

#include "core/start/loading_start_manager.h"
#include "economy/city/city_map_scene.h"
#include "engine/assets/json.h"
#include "modes/chain_sort/chain_builder.h"
#include "modes/chain_sort/chain_level.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/round/arena_layout.h"
#include "modes/character/round/character_round.h"
#include "modes/hex_sort/hex_builder.h"
#include "modes/hex_sort/hex_level.h"
#include "modes/pins/pin_builder.h"
#include "puzzle/build/board_builder.h"

namespace game {

void StartGame() {
    RegisterScene(LoadingStartManager::kStartScene, "Start", BuildStartScene);
    RegisterScene(LoadingStartManager::kMainScene, "Main", BuildMainScene);
    SetSceneCatalogue(BuildCatalogueScene);
    LoadScene(LoadingStartManager::kStartScene);
}

void BuildCatalogueScene(Scene& scene) {
    // Both special keys have to return first, since whatever key is left is taken for the name of
    // a level file.
    if (IsCityMapScene(scene.Key())) return BuildCityMapScene(scene);
    if (scene.Key() == CharacterArena::kSceneKey) return static_cast<void>(CharacterArena::Build(scene));
    BuildLevelScene(scene, Json::Load(fmt::format("levels/{}.json", scene.Key())));
}

void BuildLevelScene(Scene& scene, const Json& file) {
    // Each mode's builder adds the level's LevelManager.
    const std::string mode = file["mode"].String();
    // ParseLevel also takes the scene's key; the other parsers work from the file alone.
    if (BoardKindOf(mode)) {
        BuildBoard(scene, ParseLevel(scene.Key(), file));
    } else if (mode == PinLevel::kMode) {
        BuildPinBoard(scene, ParsePinLevel(file));
    } else if (mode == HexLevel::kMode) {
        BuildHexSort(scene, ParseHexLevel(file));
    } else if (mode == ChainLevel::kMode) {
        BuildChainSort(scene, ParseChainLevel(file));
    } else if (mode == ArenaLayout::kMode) {
        CharacterRound::Build(scene, ParseArenaLayout(file));
    } else {
        file["mode"].Fail("there is no such mode");
    }
}

} // namespace game
