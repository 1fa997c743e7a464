/*
 * Creates the booster objects of the main scene and publishes each where other code looks it up:
 * the game manager, the player controller's two selector objects, the prefab storage and the
 * screen router. Later code reaches the boosters through those places, so this has to run before
 * any of them is used.
 */
#include "puzzle/boosters/booster_setup.h"

#include "core/flow/game_manager.h"
#include "core/scene/player_controller.h"
#include "core/scene/prefab_storage.h"
#include "engine/ui/rect.h"
#include "puzzle/boosters/bolt_selector.h"
#include "puzzle/boosters/booster_controller.h"
#include "puzzle/boosters/canvas_button_booster.h"
#include "puzzle/boosters/chain_selector.h"
#include "puzzle/boosters/screwdrivers.h"
#include "puzzle/boosters/suggestion_booster.h"
#include "screens/router/ui_controller.h"

namespace game {

void BuildBoosters(Scene& mainScene) {
    Object& boosters = mainScene.Create("Boosters");
    boosters.Add<BoosterController>();
    GameManager::Instance()->suggestionBooster = boosters.Add<SuggestionBooster>();

    PlayerController::Instance()->ChainSelector->Add<ChainSelector>();
    PlayerController::Instance()->BoltSelector->Add<BoltSelector>();
    // Nothing is spawned here: this stores a name and a function that equips an object when one is
    // made.
    PrefabStorage::Instance()->Screwdrivers = {"Screwdrivers",
                                               [](Object& object) { object.Add<Screwdrivers>(); }};

    auto& bar = AddChild(LayerRoot(ScreenLayer::Hud), "CanvasButtonBooster")
                    .Stretch()
                    .object.Add<CanvasButtonBooster>();
    Screens().CanvasButtonBooster = bar;
    Screens().UIBoosterDaily = bar.BoosterDaily();
}

} // namespace game
