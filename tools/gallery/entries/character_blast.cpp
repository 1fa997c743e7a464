/*
 * Starts a real side stage in arena mode and sets off its traps, so that the blast is seen inside
 * a running round. Nothing is touched until the round is in play and the loading is over. The
 * short settle then decides how far the burst has got.
 */
#include "core/flow/game_manager.h"
#include "drive/game_view.h"
#include "engine/scene/scene.h"
#include "gallery/gallery.h"
#include "modes/character/character/character.h"
#include "modes/character/round/character_round.h"
#include "modes/character/traps/trap.h"
#include "screens/lobby/play_actions.h"

// A mine going off in the first arena, caught mid-burst.
namespace game {
namespace {

const GalleryEntry blast({.name = "CharacterRound_blast",
                          .open =
                              [](Driver& driver) {
                                  StartSideStage(Stage{{501}, TypeLevel::Normal}, GameMode::Arena);
                                  // The instance is tested first, so that the poll can run before
                                  // the round exists. If the three conditions do not hold together
                                  // within 20 seconds, the entry throws.
                                  const bool ready = driver.WaitUntil(
                                      [] {
                                          return CharacterRound::Instance() &&
                                                 GameManager::Instance()->CurrentGameState() ==
                                                     GameState::IN_GAME &&
                                                 !IsLoading();
                                      },
                                      20);
                                  if (!ready) throw std::runtime_error("the round did not start");
                                  driver.Wait(0.5);
                                  // All traps found go off in one pass, with no frame between
                                  // them, so their bursts are of the same age.
                                  for (character::Trap* trap : FindAll<character::Trap>())
                                      trap->Detonate(nullptr);
                              },
                          .settle = 0.28});

} // namespace
} // namespace game
