/*
 * Poses the character arena for three pictures: at rest, in a fight and after a death. EnterArena
 * loads the scene and spawns the same four figures each time, and the entries work on the arena it
 * returns. The fight and the death then turn the player, let some time pass and strike, leaving
 * the settle time to pick the moment shown.
 */
#include "modes/character/character/character.h"
#include "core/flow/game_manager.h"
#include "gallery/gallery.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "screens/base/screen_layers.h"

namespace game {
namespace {

/// The arena in the level's place, with the lobby put away, and four figures about the player.
CharacterArena& EnterArena(Driver& driver) {
    for (const ScreenLayer layer : {ScreenLayer::Lobby, ScreenLayer::TabBar})
        LayerRoot(layer).SetActive(false);
    GameManager::Instance()->LoadScene(CharacterArena::kSceneKey);
    // The load gets half a second before the instance is looked up. If there is still none, the
    // entry fails with a message of its own instead of spawning through a null pointer.
    driver.Wait(0.5);
    CharacterArena* arena = CharacterArena::Instance();
    if (!arena) throw std::runtime_error("the arena did not load");
    arena->Spawn(Role::Police, {2.5f, 0, 1.5f}, 200);
    arena->Spawn(Role::Mommy, {-1.5f, 0, 0.5f}, 150);
    arena->Spawn(Role::Baby, {-4.5f, 0, 3.5f}, 90);
    arena->Spawn(Role::Grandpa, {3.5f, 0, 4}, 220);
    return *arena;
}

// Goes through the figures in order and returns the first of that role, as a reference to the
// arena's own character and not a copy. A role that was not spawned ends in an exception, so
// EnterArena has to come first.
Character& FigureOf(const CharacterArena& arena, Role role) {
    for (const auto& figure : arena.Figures()) {
        if (figure.character->GetRole() == role) return *figure.character;
    }
    throw std::runtime_error("no such figure");
}

const GalleryEntry atRest({.name = "CharacterArena_rest",
                           .open = [](Driver& driver) { EnterArena(driver); }});

const GalleryEntry midFight({.name = "CharacterArena_fight",
                             .open =
                                 [](Driver& driver) {
                                     CharacterArena& arena = EnterArena(driver);
                                     Character& police = FigureOf(arena, Role::Police);
                                     police.SetCanKill(true);
                                     arena.RunTo(police, {1.4f, 0, -0.6f});
                                     arena.RunTo(FigureOf(arena, Role::Mommy), {-4.5f, 0, -2});
                                     arena.RunTo(FigureOf(arena, Role::Baby), {-4.5f, 0, 5});
                                     arena.Player().object.SetRotation(FromEuler({0, 20, 0}));
                                     // The runs get 0.8 seconds before the strike and the settle
                                     // adds 0.4, so the picture falls about 1.2 seconds after the
                                     // figures set off.
                                     driver.Wait(0.8);
                                     arena.Strike(police);
                                 },
                             .settle = 0.4});

const GalleryEntry afterDeath({.name = "CharacterArena_death",
                               .open =
                                   [](Driver& driver) {
                                       CharacterArena& arena = EnterArena(driver);
                                       arena.Player().object.SetRotation(FromEuler({0, -15, 0}));
                                       driver.Wait(0.2);
                                       arena.Strike(arena.Player());
                                   },
                               .settle = 1.1});

} // namespace
} // namespace game
