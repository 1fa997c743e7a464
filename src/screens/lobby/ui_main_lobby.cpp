/*
 * Drives the main lobby once its widgets exist: it refreshes the widgets from the player's
 * progress, plays the step to the next level after a win, and answers the buttons. Show runs Init,
 * which updates the title, the tabs and the features, while the road and the play button are set
 * up separately by ResetLayoutScroll. After a win, SetupAnimationLevelUp raises a flag and loads
 * the next stage, and the finished load leads to ShowAnimEndgame. The level's hard and special
 * marks are cached, so ReadLevelKind has to run before they are used.
 */
#include "screens/lobby/ui_main_lobby.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/profile/profile_helper.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "progression/special_levels/popup_show_level_special.h"
#include "screens/level_info/level_title.h"
#include "screens/level_picker/popup_level_sellected.h"
#include "screens/lobby/play_actions.h"
#include "screens/lobby/player_navigation.h"
#include "screens/road/level_kind.h"
#include "screens/road/manager_button_play.h"
#include "screens/road/manager_level_item.h"
#include "screens/router/task_type.h"
#include "screens/router/ui_controller.h"
#include "screens/top_bar/ui_top.h"
#include "services/shop/shop_iap.h"

namespace game {
namespace {

// Kept outside the lobby object, so a title can be set before the lobby is built.
std::string& ArenaTitle() {
    static std::string title;
    return title;
}

} // namespace

void UiMainLobby::OnCreate() {
    btnHide->onClick.Add(this, &UiMainLobby::OnClickBtnPlay);
    btnEditName->onClick.Add(this, &UiMainLobby::OnClickBtnEditName);
    btnLeaderboard->onClick.Add(this, &UiMainLobby::OnClickBtnLeaderboard);
    btnSelectLevel->onClick.Add(this, [] { Screens().PopupLevelSellected->Show(true, true); });
    txtName->onEndEdit.Add(this, [](const std::string& name) { NameUtil::SetPlayerName(name); });
    // The name is filled in without notifying, because it comes from the profile and is not an
    // edit by the player.
    ProfileHelper::OnIdentityChanged().Add(
        this, [this] { txtName->SetText(NameUtil::GetPlayerName(), Notify::No); });
    // On arrival the play button's caption changes to the new level over the time given. If the
    // movement is cancelled, SetupButtonPlay sets the button up directly instead.
    managerLevel->onArrived.Add(this, &UiMainLobby::InitTextButtonPlay);
    managerLevel->onCancelled.Add(this, &UiMainLobby::SetupButtonPlay);
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &UiMainLobby::Init);
    ListenForFeatures();
}

void UiMainLobby::InitEvent() {
    ReadLevelKind();
    SetupButtonPlay();
    EventBroker& broker = *EventBroker::Instance();
    broker.OnFinishLoadLevel.Add(this, &UiMainLobby::ShowAnimEndgame);
    broker.OnLoadBannerEvent.Add(this, [] {
        LogInfo("<color=red>LOBBY: SET LOWER {}</color>", PlayerDataManager::IsNoAds() ? "True" : "False");
    });
}

void UiMainLobby::ReadLevelKind() {
    isHard = IsHardLevel(StageData::DisplayStage());
    isSpecial = IsSpecialLevel(StageData::DisplayStage());
}

void UiMainLobby::Init() {
    const int level = StageData::DisplayStage();
    ReadLevelKind();
    SetTextLevel(fmt::format("LEVEL {}", level));
    txtName->SetText(NameUtil::GetPlayerName(), Notify::No);

    PlayerNavigation& navigation = *GameManager::Instance()->playerNavigation;
    // If the unlock level were 10, level 9 would have the tab locked, level 10 would have it open
    // with the hand pointing at it, and level 11 would have it open without the hand.
    navigation.ChangeStatusTutDailyChallenge(level == Constants::LEVEL_UNLOCK_DAILY_CHALLENGE());
    navigation.SetLockBtnDailyChallenge(level < Constants::LEVEL_UNLOCK_DAILY_CHALLENGE());
    RefreshFeatureButtons();
    ResetPositionScroll();
    RefreshWeeklyQuest();
}

void UiMainLobby::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // The title belongs to the level info screen, and is shown exactly while the lobby is not.
    objLevel->object.SetActive(!isShown);
    Screens().bgLoop->SetActive(isShown);
    if (isShown) {
        Init();
    } else {
        Screens().LevelMap.Deactivate();
    }
}

void UiMainLobby::ActiveMainLobby() {
    GameManager& game = *GameManager::Instance();
    // PlaceRaceButton, reached through Show and Init below, asks the same question, so the race
    // button leaves the columns when they are hidden.
    hiddenableObj->SetActive(game.IsShowFullLobby());
    Screens().TopBar->SetOffersMore(game.IsShowFullLobby());
    if (game.GameMode() == GameMode::Campain) EventBroker::Instance()->EmitOpenUITask(TaskType::Lobby);
    Show(true, true);
    // Init leaves the play button and the road's own setup alone, so they are brought up to date
    // here.
    ResetLayoutScroll();
}

void UiMainLobby::SetTextLevel(const std::string& level) {
    const GameManager& game = *GameManager::Instance();
    // Only the campaign and daily modes use the text passed in; the others have fixed captions or
    // the arena's title. In the campaign the hard look comes from the loaded stage, not from the
    // level number as on the play button.
    switch (game.GameMode()) {
        case GameMode::Campain:
            return objLevel->Set(level, game.CurrentStage().typeLevel == TypeLevel::Hard);
        case GameMode::Daily:
            return objLevel->Set(level, false);
        case GameMode::Special:
            return objLevel->Set("SPECIAL LEVEL", false);
        case GameMode::Challenge:
            return objLevel->Set("COMBO DASH", false);
        case GameMode::Arena:
            return objLevel->Set(ArenaTitle().empty() ? "ARENA" : engine::UpperAscii(ArenaTitle()), false);
    }
}

void UiMainLobby::SetArenaTitle(std::string title) {
    ArenaTitle() = std::move(title);
    const GameManager* game = GameManager::Instance();
    if (!game || game->GameMode() != GameMode::Arena) return;
    // A lobby that is not built is left so, and picks up the stored title the next time
    // SetTextLevel runs. The empty text is ignored in arena mode.
    if (UiController& screens = Screens(); screens.UiMainLobby.IsBuilt())
        screens.UiMainLobby->SetTextLevel("");
}

void UiMainLobby::SetupAnimationLevelUp() {
    GameManager& game = *GameManager::Instance();
    // Raised before the load begins, since ShowAnimEndgame does nothing when the finished load
    // finds it unset.
    isShowEndgame = true;
    Screens().LevelMap.Deactivate();
    game.SetIsGoHome(true);
    game.LoadStage(false);
    ScheduleNextLevelReminder();
}

void UiMainLobby::ShowAnimEndgame() {
    // This runs after every finished load, and the exchange makes it act once for each win. The
    // flag is cleared even if the check below then returns.
    if (!std::exchange(isShowEndgame, false)) return;
    const int wonLevel = StageData::DisplayStage() - 1;
    if (wonLevel < 1) return;
    // The button starts from the level won, which after a special level is the one the player is back at.
    const bool isBackFromSpecial = GameManager::Instance()->ModeLeft() == GameMode::Special;
    // With level 8 now on display, the button starts from 7, but from 8 after a special level,
    // which did not move the campaign on. InitTextButtonPlay brings in the new caption when the
    // road arrives.
    btnPlay->Init(IsHardLevel(isBackFromSpecial ? wonLevel + 1 : wonLevel), false, false);
    managerLevel->Init();
    managerLevel->SetupAnimationLevelUp();

    // The win's rewards are paid when the cover lifts, so the player must not leave before that, even
    // when the cover was never down.
    SetInputLocked(true);
    // This event is the only thing here that lifts the lock, and AddOnce drops the listener after
    // its first use.
    EventBroker::Instance()->OnFinishLoadingAnimation.AddOnce(this, [this] { SetInputLocked(false); });
}

void UiMainLobby::SetupButtonPlay() {
    btnPlay->Init(isHard, isSpecial, true);
}

void UiMainLobby::InitTextButtonPlay(float timeAnim) {
    ReadLevelKind();
    btnPlay->InitText(isHard, isSpecial, timeAnim);
}

void UiMainLobby::ResetPositionScroll() {
    managerLevel->ResetPositionScroll();
}

void UiMainLobby::ResetLayoutScroll() {
    ReadLevelKind();
    SetupButtonPlay();
    managerLevel->Init();
}

Routine UiMainLobby::DelayInitScroll() {
    // Waits one frame, then refreshes the lobby and the road together.
    co_await NextFrame();
    Init();
    managerLevel->Init();
}

void UiMainLobby::OnClickBtnPlay() {
    // Scheduled on every press, whether or not a level starts.
    ScheduleComebackReminders();
    if (IsSpecialLevel(StageData::DisplayStage())) {
        SoundManager::Instance()->PlaySoundButton();
        LogInfo("<color=cyan>CONTENT: Load LEVEL CONTENT</color>");
        Screens().PopupShowLevelSpecial->Show(true, true);
    } else if (!TryStartCampaignLevel()) {
        return;
    }
    EventBroker::Instance()->EmitDynamicEvent("resize_distance_block");
    managerLevel->CancelAnim();
}

void UiMainLobby::OnClickBtnShopIap() {
    Screens().OpenShopIap();
    Screens().ShopIap->Scrollbar->SetValue(ShopIAP::kTop);
    SoundManager::Instance()->PlaySoundButton();
}

void UiMainLobby::OnClickBtnLeaderboard() {
    SoundManager::Instance()->PlaySoundButton();
    Screens().OpenUiTopChart();
}

void UiMainLobby::OnClickBtnEditName() {
    // The field is built read-only, so it is made interactable before it takes the focus. The
    // onEndEdit handler from OnCreate then stores the name.
    txtName->SetInteractable(true);
    txtName->Focus();
    SoundManager::Instance()->PlaySoundButton();
}

} // namespace game
