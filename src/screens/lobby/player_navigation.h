#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

class LobbyTaskbar;

/// Decides which popups greet the player when the loading cover lifts on the lobby. They queue, so the order
/// in which they are asked for here is the order in which they are seen.
class PlayerNavigation : public Component {
public:
    enum class States { STARTER_PACK, VIP3, VIP7, VIP30, MEGA_BUNDLE, SUPER_BUNDLE, FEATURE_PACK };

    explicit PlayerNavigation(game::LobbyTaskbar& taskbar);

    void ShowPopupGoHome();
    /// Pays the instalments of the daily extras that have fallen due, and shows them.
    void OpenShopDailyExtraPopup();

    void ChangeStatusTutDailyChallenge(bool isActive);
    void SetLockBtnDailyChallenge(bool isLock);
    Ref<game::LobbyTaskbar> LobbyTaskbar() const { return lobbyTaskbar; }

    /// Opens the seven-day reward if this run has not yet, and says whether it did.
    bool IsShowDailyRewards();
    void OpenStreakChallengePopup();
    static void OnCloseDailyReward();
    void OnCloseBattlePass();
    /// The offer that follows `state` in the rotation, passing over what the player has.
    States GetNextState() const;
    /// No offer is pushed after a win at present.
    void ShowPopupSale() {}

    States state = States::SUPER_BUNDLE;

private:
    void OnStart() override;
    void OfferDailyRewards();
    void OfferComboDash();
    void OfferHalloweenPack();
    void OfferBattlePassOrWinStreak();

    Ref<game::LobbyTaskbar> lobbyTaskbar;
    Ref<Object> TutDailyChallenge;

    // What is offered once in a run.
    bool showDailyReward = false;
    bool showDailyRewardPanel = false;
    bool showStreakChallenge = false;
    bool isShowPackSale = true;
};

/// The lobby's tab bar.
LobbyTaskbar& Tabs();

} // namespace game
