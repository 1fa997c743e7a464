/*
 * Registers pictures of the profile, charts, race, lucky wheel, piggy bank and skin shop. Most are
 * reached by tapping a list of buttons from the lobby, with any progress they need written by a
 * prepare step. Others call the screen or raise an event directly, where the state has to be set
 * at that moment. The helper functions return closures that own copies of their arguments, since
 * the entries call them long after the helper has returned.
 */
#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/reward_records.h"
#include "core/save/saved_values.h"
#include "core/statistics/statistic.h"
#include "drive/ui_search.h"
#include "economy/profile/profile_helper.h"
#include "economy/race/level_race.h"
#include "economy/rankings/endgame_top_list.h"
#include "gallery/gallery.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/panel.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

using Open = std::function<void(Driver&)>;

/// Taps the buttons one after another.
Open Taps(std::vector<std::string> buttons) {
    // The list is moved into the closure, which keeps it for every later call.
    return [buttons = std::move(buttons)](Driver& driver) {
        // Order matters: a tap can open the screen that holds the next button, as "ProfileLobby"
        // does before "btnFlag".
        for (const std::string& button : buttons) Click(driver, button);
    };
}

const GalleryEntry profile({.name = "UiProfile", .open = Taps({"ProfileLobby"})});
const GalleryEntry flags({.name = "UiProfile_flags", .open = Taps({"ProfileLobby", "btnFlag"})});

const GalleryEntry globalChart({.name = "UiTopChart", .open = Taps({"btnTaskRanking"})});
const GalleryEntry weeklyChart({.name = "UiTopChart_weekly",
                                .prepare = [] { ProfileHelper::SetWeekScore(3000); },
                                .open = Taps({"btnTaskRanking", "btnTabWeekly"})});
const GalleryEntry countryChart({.name = "UiTopChart_country",
                                 .prepare = [] { ProfileHelper::SetPlayerCountry(2); },
                                 .open = Taps({"btnTaskRanking", "btnTabCountry"})});

void ShowTimeRanking(Driver&) {
    // Set before the list is built and initialised below, so that the time is there for Init to
    // find.
    Statistic::SetField(Statistic::Time, 60);
    Box& dimmer = AddDimmer(LayerRoot(ScreenLayer::Popups));
    // The list has no screen of its own here, so it is put on a plain panel over a dimmer. Init
    // runs last, once the list has its parent and position.
    AddChild<EndgameTopList>(AddChild<Panel>(dimmer, "board", "FASTEST").Sized(1040, 820), "list")
        .At(0, -36)
        .Init();
}

const GalleryEntry timeRanking({.name = "EndgameTopList", .open = ShowTimeRanking});

// Builds a race already under way, from the levels the player has gained and the time elapsed.
Open Race(int playerLevels, float hours) {
    return [=](Driver&) {
        LevelRace::Join();
        // Joining comes first, because the start level is read back afterwards. Lowering it puts
        // the player ahead without playing: a start of 20 with 5 levels gained is stored as 15.
        Preferences::SetInt("StartRaceLevel", LevelRace::GetPlayerStartLevel() - playerLevels);
        LevelRace::SetOpponentOldProgress(7, 1, 4, 3);
        LevelRace::SetElapseTime(hours);
        Screens().OpenUIRace();
    };
}

const GalleryEntry raceStart({.name = "UIRace", .open = Taps({"btnRace"})});
const GalleryEntry raceRunning({.name = "UIRace_running", .open = Race(5, 0.4f)});
// Won and lost share the elapsed time and the opponents' old progress; only the player's levels
// differ, 9 against 2.
const GalleryEntry raceWon({.name = "UIRace_won", .open = Race(9, 1)});
const GalleryEntry raceLost({.name = "UIRace_lost", .open = Race(2, 1)});

const GalleryEntry wheel({.name = "LuckyWheel",
                          .prepare = [] { PlayerDataManager::SetNumberWatchVideoSpin(3); },
                          .open = Taps({"btnLuckySpin"})});

// Returns a function without a driver, as prepare takes, that writes the bank's level and its
// saved amount.
std::function<void()> Pig(int level, float tickets) {
    return [=] {
        Preferences::SetInt("PigLevel", level);
        Preferences::SetFloat("Data_Coin_Piggy", tickets);
    };
}

// Raises the reward event for the purchase directly, so that no store dialog has to be tapped
// through.
void BuyBreak(Driver&) {
    EventBroker::Instance()->EmitRewardIAP(TypeGift::PIG2);
}

const GalleryEntry piggy({.name = "UiPiggyBank", .prepare = Pig(1, 14), .open = Taps({"btnPiggyBank"})});
const GalleryEntry piggyFull({.name = "UiPiggyBank_full",
                              .prepare = Pig(3, 150),
                              .open = Taps({"btnPiggyBank"})});
// Opened by a direct call with 3 tickets earned, on top of the 14 that prepare has saved.
const GalleryEntry piggyEarn({.name = "UiPiggyBank_earn",
                              .prepare = Pig(1, 14),
                              .open = [](Driver&) { Screens().OpenUIPiggyEarn(3); },
                              .settle = 0.7});
const GalleryEntry piggyBreak({.name = "UiPiggyBank_break", .prepare = Pig(2, 60), .open = BuyBreak});
const GalleryEntry piggyBroken({.name = "UiPiggyBank_broken",
                                .prepare = Pig(2, 60),
                                .open = [](Driver& driver) {
                                    // The break has to come first: the tap on the next line is for
                                    // the piggy bank that it brings up.
                                    BuyBreak(driver);
                                    Click(driver, "btnTapPiggyBank");
                                }});

void OwnSomeSkins() {
    for (const int screw : {1, 3, 4, 5, 7, 10, 11})
        PlayerDataManager::SetUnlockSkin(TypeEquipment::BOLT, screw);
    // Equips screw 4, one of those unlocked just above; keep the two in step if the list changes.
    PlayerDataManager::SetIdEquipSkin(TypeEquipment::BOLT, 4);
    // Backgrounds and panels each get skin 1, unlocked before it is equipped.
    for (const TypeEquipment kind : {TypeEquipment::BG, TypeEquipment::PANEL}) {
        PlayerDataManager::SetUnlockSkin(kind, 1);
        PlayerDataManager::SetIdEquipSkin(kind, 1);
    }
}

const GalleryEntry newShop({.name = "UiShopEvent", .open = Taps({"btnTaskShopSkin"})});
const GalleryEntry screws({.name = "UiShopEvent_screws",
                           .prepare = OwnSomeSkins,
                           .open = Taps({"btnTaskShopSkin"})});
const GalleryEntry backgrounds({.name = "UiShopEvent_backgrounds",
                                .prepare = OwnSomeSkins,
                                .open = Taps({"btnTaskShopSkin", "btnTabBackgrounds"})});
// Has no prepare step, so unlike the screws and backgrounds it shows the tab without the skins of
// OwnSomeSkins.
const GalleryEntry panels({.name = "UiShopEvent_panels", .open = Taps({"btnTaskShopSkin", "btnTabPanels"})});
const GalleryEntry gacha({.name = "PopupOpenGacha", .open = Taps({"btnTaskShopSkin", "btnGacha"})});
const GalleryEntry gachaOpen({.name = "PopupOpenGacha_open",
                              .open =
                                  [](Driver& driver) {
                                      // Opens the popup with a chosen prize, background 2, so that
                                      // the picture doesn't depend on a draw.
                                      Screens().OpenPopupOpenGacha({.Type = TypeEquipment::BG, .Id = 2});
                                      Click(driver, "btnTapChest");
                                  },
                              .settle = 2.5});

} // namespace
} // namespace game
