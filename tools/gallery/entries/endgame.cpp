/*
 * Registers pictures of what follows a level: wins, the ways to lose, lost lives, rewards, rating
 * and notices of new features. Functions such as Won and Lost take the outcome and return an
 * opener that writes the statistics and streaks, then brings up the screen. A win is shown
 * directly on its screen, while a loss starts a real level and ends it through the level manager.
 * In both cases the outcome is written before the screen is asked for.
 */
#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/reward_records.h"
#include "core/statistics/statistic.h"
#include "drive/ui_search.h"
#include "economy/lives/lives_helper.h"
#include "economy/lives/popup_lose_lives.h"
#include "gallery/gallery.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/new_screws/popup_feature.h"
#include "progression/special_levels/popup_show_level_special.h"
#include "progression/special_levels/popup_special_level.h"
#include "progression/win_streak/win_streak_helper.h"
#include "puzzle/board/screw_kinds.h"
#include "screens/level_picker/popup_level_sellected.h"
#include "screens/rate/popup_rate_game.h"
#include "screens/router/ui_controller.h"
#include "screens/win/adlib.h"
#include "screens/win/ui_win.h"

namespace game {
namespace {

using Opener = std::function<void(Driver&)>;

// Builds a win with the given stars, a fixed time of 74 and a streak of 4.
Opener Won(int stars) {
    return [stars](Driver&) {
        Statistic::SetField(Statistic::StarInStage, stars);
        Statistic::SetField(Statistic::Time, 74);
        WinStreakHelper::SetWinStreakLength(4);
        // The pass is unlocked only if the participation check says so, which lets the entry's
        // level decide the outcome.
        BattlePassHelper::SetUnlockBattlePass(BattlePassHelper::CheckParticipateStatus());
        // Shown before it is initialised; the special level notice further down does it the other
        // way round.
        Screens().UiWin->Show(true);
        Screens().UiWin->Init(20);
    };
}

// Builds a loss for a given reason. The level has to be running, so it is started and given a
// second before it is ended.
Opener Lost(ReasonLose reason, bool isBlownUp = false) {
    return [=](Driver& driver) {
        GameManager::Instance()->StartCurrentLevel();
        driver.Wait(1);
        // Both statistics are written after the level has started and before EndGame, so that they
        // describe this loss and not an earlier one. The flag is written even when false, which
        // clears a value left from before.
        Statistic::SetField(Statistic::EndGame, static_cast<int>(reason));
        Statistic::SetField(Statistic::BoardBlownUp, isBlownUp);
        LevelManager::Instance()->EndGame(LevelResult::Lose);
    };
}

// The streak decides the popup's second argument: 0 gives false, and 6 gives true for the streak
// picture.
Opener Quitting(int streak) {
    return [streak](Driver&) {
        WinStreakHelper::SetWinStreakLength(streak);
        Screens().PopupLoseLives->Init(nullptr, streak > 0);
    };
}

// Stores which level and which kind of screw to introduce before Init, which is called without
// arguments.
void IntroduceBomb(Driver&) {
    PlayerDataManager::SetLevelShowNewFeature(StageData::DisplayStage());
    PlayerDataManager::SetTypeShowFeature(TypeScrew::Boom);
    Screens().PopupFeature->Init();
}

// The reward is copied into the closure, because the temporary passed in by each entry is gone by
// the time it opens.
Opener Rewarded(RewardEndGame reward) {
    return [reward](Driver&) { Screens().OpenPopupRewardEndGame(reward, TypeDialogReward::LUCKY_WHEEL); };
}

const GalleryEntry win({.name = "UiWin", .open = Won(3)});
const GalleryEntry firstWin({.name = "UiWin_first", .level = 2, .open = Won(3)});
const GalleryEntry lateWin({.name = "UiWin_late", .level = 56, .open = Won(2)});
const GalleryEntry praise({.name = "Adlib",
                           .level = 13,
                           .open =
                               [](Driver&) {
                                   // The praise is started before the level, and the settle time
                                   // of 1 then sets how far it has played.
                                   Screens().Adlib->Play(Adlib::INCREDIBLE, 2);
                                   GameManager::Instance()->StartCurrentLevel();
                               },
                           .settle = 1});

const GalleryEntry jam({.name = "UiLose", .level = 13, .open = Lost(ReasonLose::HOLE_FULL)});
const GalleryEntry stuck({.name = "UiLose_stuck", .level = 13, .open = Lost(ReasonLose::SHUTTER_CLOSE)});
const GalleryEntry timeOut({.name = "UiLose_time",
                            .level = 13,
                            .prepare = [] { PlayerDataManager::SetTimeFirstLoseToday(Clock::Now()); },
                            .open = Lost(ReasonLose::TIMEOUT)});
// The only loss here with the board marked as blown up; the others leave the flag at its default
// of false.
const GalleryEntry blownUp({.name = "UiLose_for_good", .level = 13, .open = Lost(ReasonLose::BOMB, true)});

const GalleryEntry loseLife({.name = "PopupLoseLives", .open = Quitting(0)});
const GalleryEntry loseStreak({.name = "PopupLoseLives_streak", .open = Quitting(6)});
// Lives are brought to 0 in the save before the popup is opened.
const GalleryEntry outOfLives({.name = "PopupOutOfLives",
                               .prepare = [] { LivesHelper::SetLives(0); },
                               .open = [](Driver&) { Screens().OpenPopupOutOfLives(); }});

// Tokens are given by a count and the background below by its id; fields not named take their
// defaults.
const GalleryEntry tokens({.name = "PopupRewardEndGame",
                           .open = Rewarded({.Type = TypeEquipment::TOKEN, .NumberCoinReplace = 3})});
const GalleryEntry skin({.name = "PopupRewardEndGame_skin",
                         .open = Rewarded({.Type = TypeEquipment::BG, .Id = 2})});
const GalleryEntry gold({.name = "PopupRewardEndGame_gold",
                         .open = [](Driver&) { Screens().OpenPopupRewardLucky({.Amount = 300}); }});
const GalleryEntry rating({.name = "PopupRateGame",
                           .open = [](Driver&) { PopupRateGame::Instance()->Show(); }});
const GalleryEntry picker({.name = "PopupLevelSellected",
                           .open = [](Driver&) { Screens().PopupLevelSellected->Show(true); }});

const GalleryEntry special({.name = "PopupShowLevelSpecial",
                            .open = [](Driver&) { Screens().PopupShowLevelSpecial->Show(true); }});
const GalleryEntry specialNotice({.name = "PopupSpecialLevel",
                                  .open =
                                      [](Driver&) {
                                          // Init comes before Show, so the notice is set up by the
                                          // time it appears.
                                          Screens().PopupSpecialLevel->Init();
                                          Screens().PopupSpecialLevel->Show(true);
                                      },
                                  .settle = 1});
const GalleryEntry newScrew({.name = "PopupFeature", .open = IntroduceBomb});
// Goes one step further than the entry above: the same introduction, then a tap on its next button
// to reach the lesson.
const GalleryEntry lesson({.name = "PopupFeature_lesson", .open = [](Driver& driver) {
                               IntroduceBomb(driver);
                               Click(driver, "btnNext");
                           }});

} // namespace
} // namespace game
