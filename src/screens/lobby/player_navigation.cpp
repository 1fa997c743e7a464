/*
 * Chooses what greets the player in the lobby, pays daily extras that have fallen due, and works
 * out the next offer in the sale rotation. The end of the loading animation leads to
 * ShowPopupGoHome, which checks that the lobby is really in view and then runs the offers in a
 * fixed order. Each offer has its own conditions, and several are held back by flags that last for
 * the run or by dates and marks kept in the player's data. The same object also gives the rest of
 * the lobby its way to the tab bar.
 */
#include "screens/lobby/player_navigation.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/reward_records.h"
#include "core/util/helper.h"
#include "core/wallet/profile.h"
#include "engine/ui/image.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/combo_dash/popup_combo_dash.h"
#include "progression/daily_reward/daily_reward_panel.h"
#include "progression/level_reward/level_reward_manager.h"
#include "progression/login_reward/login_data.h"
#include "progression/login_reward/ui_daily_reward.h"
#include "progression/weekly_quest/weekly_quest_manager.h"
#include "progression/win_streak/win_streak_helper.h"
#include "progression/win_streak/win_streak_panel.h"
#include "screens/base/screen_layers.h"
#include "screens/router/ui_controller.h"
#include "screens/tab_bar/button_bottom.h"
#include "screens/tab_bar/lobby_taskbar.h"
#include "screens/tutorial/tutorial_point.h"

namespace game {
namespace {

bool HasReached(int level) {
    return StageData::DisplayStage() >= level;
}

/// What has fallen due by today and has not been paid. The last instalment is due the day before the end.
int UnpaidInstalments(const DailyExtraData& record) {
    if (!record.time || record.total <= 0) return 0;
    // Works back from the end date, so missed days are made up in one payment. With a total of 70
    // at 10 a day and the end 7 days off, 6 instalments are still to come and 10 is due. Two days
    // later 4 remain, 30 is due, and a player who has received 10 gets 20. On the day before the
    // end none remain and the whole total is due; the clamp holds it there afterwards.
    const int64_t laterInstalments = (*record.time - Clock::Today()).Days() - 1;
    const int64_t due = std::clamp<int64_t>(record.total - record.amount * laterInstalments, 0, record.total);
    // A negative received amount counts as nothing received.
    return static_cast<int>(std::max<int64_t>(due - std::max(record.received, 0), 0));
}

} // namespace

// Goes through the GameManager's PlayerNavigation without checking for null, so both must exist
// before any caller runs, the main lobby's constructor included.
LobbyTaskbar& Tabs() {
    return *GameManager::Instance()->playerNavigation->LobbyTaskbar();
}

PlayerNavigation::PlayerNavigation(game::LobbyTaskbar& taskbar) : lobbyTaskbar(taskbar) {
    // The hand is a child of the tab and starts hidden. ChangeStatusTutDailyChallenge shows it.
    Image& hand = AddPointingHand(taskbar.Tab(TaskType::DailyChallenge), "TutDailyChallenge", 150);
    TutDailyChallenge = hand.At(6, 44).Turned(172).Hidden().object;
}

void PlayerNavigation::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnFinishLoadingAnimation.Add(this, &PlayerNavigation::ShowPopupGoHome);
    // A side mode leaves by loading its level, a while before the state changes.
    for (Event<>* departure : {&broker.OnExitLobbyState, &broker.OnLoadNewLevel})
        departure->Add(this, [] { UICanvasPopup::SetPlayerInLobby(false); });
}

void PlayerNavigation::ShowPopupGoHome() {
    // The cover also lifts on a level that starts, and its clock would run under these.
    // So does it on a scene that puts the lobby away, as a town of the city does.
    const GameManager& game = *GameManager::Instance();
    if (game.CurrentGameState() != GameState::LOBBY || game.IsLevelLoading()) return;
    if (!LayerRoot(ScreenLayer::Lobby).IsActive()) return;
    // Set before the first offer is made, and cleared again by the departure events wired in
    // OnStart.
    UICanvasPopup::SetPlayerInLobby(true);

    OfferDailyRewards();
    WeeklyQuestManager::Instance()->WeeklyQuestProgress();
    LevelRewardManager::Instance()->ShowLevelReward();
    OfferComboDash();
    OfferHalloweenPack();
    OfferBattlePassOrWinStreak();
    OpenShopDailyExtraPopup();
}

void PlayerNavigation::OfferDailyRewards() {
    if (!HasReached(Constants::LEVEL_BACK_HOME())) return;
    const DailyRewardState loginState = login::PlayerDataManager::GetDailyRewardState();
    const bool isPackWaiting =
        loginState != DailyRewardState::Early && loginState != DailyRewardState::AvailableX2;
    // The exchange comes last so that the flag is spent only when a reward is really waiting. If
    // there is none yet, a later return to the lobby can still offer it. IsShowDailyRewards shares
    // the flag, so whichever opens the reward first keeps the other from doing so.
    if (isPackWaiting && !std::exchange(showDailyReward, true)) {
        Screens().OpenDailyReward();
        Screens().UIDailyReward->ActionClose = OnCloseDailyReward;
    }
    if (!std::exchange(showDailyRewardPanel, true)) Screens().dailyRewardPanel->Show(true, true);
}

void PlayerNavigation::OfferComboDash() {
    if (!PlayerDataManager::IsShowComboDashToday() || !HasReached(Constants::LEVEL_UNLOCK_COMBO_DASH()))
        return;
    Screens().PopupComboDash->Show(true, true);
    // The stored time is the start of the next UTC day: a popup shown at 15:00 stores the midnight
    // nine hours later.
    PlayerDataManager::SetTimeSuggestComboDash(Clock::UtcNow().Date().AddDays(1));
}

void PlayerNavigation::OfferHalloweenPack() {
    if (!isShowPackSale || PlayerDataManager::GetBuyPack(IdPack::HALLOWEEN)) return;
    if (!HasReached(Constants::LEVEL_SHOW_PACK())) return;
    if (!PlayerDataManager::IsTimeHalloween() || !PlayerDataManager::IsTimeShowHalloween()) return;
    Screens().OpenPackSaleHalloween();
    // Spent only once the pack has been opened, so a check that fails above leaves the offer open
    // for a later visit in the same run.
    isShowPackSale = false;
    PlayerDataManager::SetTimeShowHalloween();
}

void PlayerNavigation::OfferBattlePassOrWinStreak() {
    if (Constants::ON_OFF_FIRST_SHOW_BATTLE_PASS() && !BattlePassHelper::FirstCheckShowBattlePass() &&
        BattlePassHelper::CheckParticipateStatus()) {
        // Saved as soon as the pass is to be opened, so this branch is taken once. The early
        // return leaves the win streak for a later lift of the cover.
        BattlePassHelper::SetFirstCheckShowBattlePass(true);
        Screens().OpenUiBattlePass();
        return;
    }
    bool hasReward = false;
    // CheckOpenWinStreak takes hasReward by reference, so it must run before Show reads it. The
    // IsInLine test keeps a panel that is already queued from being queued twice.
    if (WinStreakHelper::CheckOpenWinStreak(hasReward) && !Screens().winStreakPanel->IsInLine())
        Screens().winStreakPanel->Show(true, true, hasReward);
}

void PlayerNavigation::OpenShopDailyExtraPopup() {
    InfoPackage paid;
    // The record is a copy, so the raised received amount counts only once save has stored it.
    // After that, a second call on the same day finds nothing unpaid. Both currencies add to the
    // same list, and the player sees at most one chest.
    const auto pay = [&paid](DailyExtraData record, TypeGift type, auto addToWallet, auto save) {
        const int unpaid = UnpaidInstalments(record);
        if (unpaid == 0) return;
        addToWallet(unpaid, "daily_extra");
        record.received = std::max(record.received, 0) + unpaid;
        save(record);
        paid.listRewardPack.push_back({.type = type, .amount = unpaid});
    };
    pay(PlayerDataManager::GetDailyExtraData(), TypeGift::TOKEN, Profile::AddToken,
        PlayerDataManager::SetDailyExtraData);
    pay(PlayerDataManager::GetDailyExtraSemiData(), TypeGift::SEMI_TOKEN, Profile::AddSemiToken,
        PlayerDataManager::SetDailyExtraSemiData);
    if (!paid.listRewardPack.empty()) Screens().OpenPopupOpenChest(paid, false);
}

void PlayerNavigation::ChangeStatusTutDailyChallenge(bool isActive) {
    TutDailyChallenge->SetActive(isActive);
}

void PlayerNavigation::SetLockBtnDailyChallenge(bool isLock) {
    lobbyTaskbar->Tab(TaskType::DailyChallenge).SetLock(isLock);
}

bool PlayerNavigation::IsShowDailyRewards() {
    if (login::PlayerDataManager::GetDailyRewardState() == DailyRewardState::Early) return false;
    // The exchange is reached only from level 2 on, so an earlier call does not use up the run's
    // one opening.
    if (!HasReached(2) || std::exchange(showDailyReward, true)) return false;
    Screens().OpenDailyReward();
    return true;
}

void PlayerNavigation::OpenStreakChallengePopup() {
    if (LiveopsChallengeHelper::GetChallengeProgressIndex() > 2) return;
    // The flag is left alone when the progress check above returns, and so still reads as not
    // shown.
    if (!std::exchange(showStreakChallenge, true)) Screens().OpenUILiveOpsChallenge();
}

void PlayerNavigation::OnCloseDailyReward() {
    LogDebug("show daily reward----");
}

void PlayerNavigation::OnCloseBattlePass() {
    const GameManager& game = *GameManager::Instance();
    // The flag is tested here as well as in OpenStreakChallengePopup, because a challenge already
    // shown must take the other branch, which detaches the close callback. IfBuilt lets that
    // branch do nothing when the pass screen does not exist.
    if (game.CurrentGameState() == GameState::LOBBY && !showStreakChallenge && HasReached(6) &&
        !game.IsCappingShowSale()) {
        OpenStreakChallengePopup();
    } else if (UICanvas* pass = Screens().UIBattlePass.IfBuilt()) {
        pass->ActionClose = nullptr;
    }
}

// Only computes the follower; storing it in state is up to the caller. A VIP user goes past all
// three VIP offers to MEGA_BUNDLE.
PlayerNavigation::States PlayerNavigation::GetNextState() const {
    using enum States;
    const auto unlessVip = [](States vipOffer) {
        return PlayerDataManager::IsVipUser() ? MEGA_BUNDLE : vipOffer;
    };
    switch (state) {
        case STARTER_PACK:
            return unlessVip(VIP3);
        case VIP3:
            return unlessVip(VIP7);
        case VIP7:
            return unlessVip(VIP30);
        case VIP30:
            return MEGA_BUNDLE;
        case MEGA_BUNDLE:
            return SUPER_BUNDLE;
        case SUPER_BUNDLE:
            if (Helper::IsOnEventSale() && !PlayerDataManager::GetBuyPack(IdPack::VALENTINE_PACK))
                return FEATURE_PACK;
            break;
        case FEATURE_PACK:
            break;
    }
    // The rotation starts over here. From SUPER_BUNDLE with no event sale, a player without the
    // starter pack gets STARTER_PACK, one who owns it gets VIP3, and a VIP who owns it gets
    // MEGA_BUNDLE.
    return PlayerDataManager::GetBuyPack(IdPack::STARTER_PACK) ? unlessVip(VIP3) : STARTER_PACK;
}

} // namespace game
