/*
 * Registers pictures of a running level and of the popups and booster effects that can lie over
 * it. Constructing a constant adds its definition to the gallery's list before main runs; its
 * functions are called later, `prepare` before the game starts and `open` once the lobby is up.
 * The helpers build on Play, which leads from the lobby into the level, and then win it, add
 * boosters or open a popup. Waits are part of each script: the picture is taken `settle` seconds
 * after `open` returns.
 */
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "drive/ui_search.h"
#include "gallery/gallery.h"
#include "progression/win_streak/win_streak_helper.h"
#include "puzzle/boosters/booster_rules.h"
#include "puzzle/boosters/canvas_button_booster.h"
#include "puzzle/boosters/popup_booster.h"
#include "puzzle/boosters/skill_manager.h"
#include "puzzle/boosters/suggestion_booster.h"
#include "puzzle/boosters/ui_booster_daily.h"
#include "puzzle/progress/popup_hard_level.h"
#include "screens/router/ui_controller.h"

// What lies over a running level.
namespace game {
namespace {

/// An ordinary level with every booster unlocked.
constexpr int kLevel = 19;

// Takes no level number: the entry's `level` is saved as the player's stage before the game
// starts, and this starts the current one. The second of waiting lets the level come up before a
// caller acts on it.
void Play(Driver& driver) {
    GameManager::Instance()->StartCurrentLevel();
    driver.Wait(1);
}

// Ends the level as won straight after its start instead of solving it. With the second in Play, a
// caller gets control about five seconds after the level was started.
void PlayPicture(Driver& driver) {
    Play(driver);
    LevelManager::Instance()->EndGame(LevelResult::Win);
    driver.Wait(4);
}

// The component is added before Play, so that it is already in place when the level starts.
void PlayWith(Driver& driver, BoosterSet set) {
    LevelManager::Instance()->object.Add<LevelBoosters>(set);
    Play(driver);
}

// `owned` is written before the popup is initialised, and Init comes before the popup opens, so
// the count is settled by the time anything is shown. The entries below pass 0 or 1 to get their
// different pictures.
void Offer(Driver& driver, Booster booster, int owned) {
    Play(driver);
    SkillManager::SetSkillTurn(booster, owned);
    Screens().PopupBooster->Init(booster);
    Screens().OpenPopupBooster();
}

// Needs no `open`: the picture shows whatever the game itself has on screen three seconds after
// its start at level 1.
const GalleryEntry tutorial({.name = "Level_tutorial", .level = 1, .settle = 3});

const GalleryEntry locked({.name = "Level_locked_boosters",
                           .level = 7,
                           .open =
                               [](Driver& driver) {
                                   Play(driver);
                                   Click(driver, "AddBlock_Brox/btnBooster");
                               },
                           .settle = 1});

// The count is set to 0 in `prepare`, so the game already starts with none of this booster. The
// suggestion is asked for about 75 seconds after the level's start: 1 in Play, 4 after the win and
// 70 here.
const GalleryEntry picture({.name = "Level_suggestion",
                            .level = kLevel,
                            .prepare = [] { SkillManager::SetSkillTurn(Booster::AddBlock_Brox, 0); },
                            .open =
                                [](Driver& driver) {
                                    PlayPicture(driver);
                                    driver.Wait(70);
                                    GameManager::Instance()->SuggestionBooster()->RandomSuggestion();
                                }});

// The short settle catches the booster 0.9 seconds after it is spent, not the board at rest.
const GalleryEntry drilling({.name = "Level_add_hole",
                             .level = kLevel,
                             .open =
                                 [](Driver& driver) {
                                     Play(driver);
                                     SpendBooster(Booster::AddHole_Brox);
                                 },
                             .settle = 0.9});

// Spends the booster after the win, where Level_add_hole spends its own during play.
const GalleryEntry breakOff({.name = "Level_break_off", .level = kLevel, .open = [](Driver& driver) {
                                 PlayPicture(driver);
                                 SpendBooster(Booster::BreakOff_Brox);
                             }});

const GalleryEntry pins({.name = "Level_pin_boosters", .level = kLevel, .open = [](Driver& driver) {
                             PlayWith(driver, BoosterSet::Pins);
                         }});

// On the day's own level, as the calendar starts it: its boosters come with no other board.
const GalleryEntry daily({.name = "Level_daily_boosters", .level = kLevel, .open = [](Driver& driver) {
                              // Set before the daily screen opens, so that it holds by the time
                              // the level starts. The clicks after it follow the screens in turn,
                              // each needing what the one before brought up, and the light bulb is
                              // used a second after the last.
                              CanvasButtonBooster::SetInteractTuts(Booster::Daily_LightBulb);
                              Screens().OpenUIDailyChallenge();
                              Click(driver, "btnPlayToday");
                              Click(driver, "Got it!");
                              driver.Wait(1);
                              Screens().UIBoosterDaily->ActiveLightbulb();
                          }});

const GalleryEntry intro({.name = "PopupIntro", .level = 5, .open = Play});

// Takes the same path as PopupIntro and goes one click further. Asking for the prefix PopupIntro
// on the command line therefore draws both.
const GalleryEntry introHint({.name = "PopupIntro_claimed", .level = 5, .open = [](Driver& driver) {
                                  Play(driver);
                                  Click(driver, "Claim");
                              }});

const GalleryEntry forGold({.name = "PopupBooster", .level = kLevel, .open = [](Driver& driver) {
                                Offer(driver, Booster::BreakOff_Brox, 0);
                            }});
const GalleryEntry forTokens({.name = "PopupBooster_tokens", .level = kLevel, .open = [](Driver& driver) {
                                  Offer(driver, Booster::RemovePin, 0);
                              }});
const GalleryEntry owned({.name = "PopupBooster_owned", .level = kLevel, .open = [](Driver& driver) {
                              Offer(driver, Booster::AddBlock_Brox, 1);
                          }});

// Starting level 20 is enough to get this picture, taken about 1.2 seconds after the start: 1 in
// Play and 0.2 to settle.
const GalleryEntry hard({.name = "PopupHardLevel", .level = 20, .open = Play, .settle = 0.2});

// The flag is written before the popup is shown, and the streak part is asked for half a second
// after that. `isFirst` alone makes the difference between the two entries below: false for
// PopupHardLevel_streak, true for PopupInfo.
void OpenStreakSection(Driver& driver, bool isFirst) {
    Play(driver);
    WinStreakHelper::SetFirstWinStreak(isFirst);
    Screens().PopupHardLevel->Show(true);
    driver.Wait(0.5);
    Screens().PopupHardLevel->ShowWinStreakPopup();
}

const GalleryEntry streak({.name = "PopupHardLevel_streak",
                           .level = kLevel,
                           .open = [](Driver& driver) { OpenStreakSection(driver, false); },
                           .settle = 0.5});
const GalleryEntry info({.name = "PopupInfo",
                         .level = kLevel,
                         .open = [](Driver& driver) { OpenStreakSection(driver, true); },
                         .settle = 0.5});

} // namespace
} // namespace game
