#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class BtnChallenge;
class BtnCity;
class BtnArena;
class BtnRace;
class BtnShopEvent;
class ButtonBattlePass;
class ButtonDailyChallenge;
class ButtonDailyReward;
class ButtonHalloween;
class ButtonPack;
class ButtonPiggyBank;
class ButtonTimer;
class ButtonWinStreak;
class CommonButton;
class LevelTitle;
class LobbyOffers;
class LuckWheelButton;
class ManagerButtonPlay;
class ManagerLevelItem;
class WeeklyQuestProgressBar;

/// The home screen: the level road and the play button, between two columns of features. The next level is
/// already loaded underneath it.
class UiMainLobby : public UICanvas {
public:
    UiMainLobby();

    /// Refreshes everything but the road.
    void Init();
    /// Once, at the start of the run.
    void InitEvent();
    void Show(bool isShown, bool isHideMain = true) override;
    /// Shows the lobby, full or reduced, on entering the lobby state.
    void ActiveMainLobby();
    void ShowAniHide() { Show(false, true); }

    /// The title over the level being played; some modes have their own.
    void SetTextLevel(const std::string& level);
    /// The arena round's own name, which the title shows in an arena; with none it says "ARENA".
    static void SetArenaTitle(std::string title);
    /// The way home after a win: loads the next level, and then lets the road roll on to it.
    void SetupAnimationLevelUp();
    void SetupButtonPlay();
    void InitTextButtonPlay(float timeAnim);
    void ResetPositionScroll();
    /// For when the special level has moved.
    void ResetLayoutScroll();
    Routine DelayInitScroll();

    void OnClickBtnPlay();
    void OnClickBtnShopIap();
    void OnClickBtnLeaderboard();
    void OnClickBtnEditName();

    Ref<Button> BtnPlay() const { return btnHide; }
    Ref<ButtonBattlePass> BtnBattlePass() const { return btnBattlePass; }
    Ref<ButtonWinStreak> WinStreakBtn() const { return winStreakBtn; }
    Ref<game::WeeklyQuestProgressBar> WeeklyQuestProgressBar() const { return weeklyQuestProgressBar; }
    Ref<game::BtnRace> BtnRace() const { return btnRace; }
    Ref<ButtonDailyReward> BtnDailyReward() const { return btnGift; }

private:
    void OnCreate() override;
    void ReadLevelKind();
    void ShowAnimEndgame();

    // The layout (lobby_layout.cpp).
    void AddRoad();
    void AddNamePlate();
    engine::Rect& AddFeatureColumn(std::string name, bool isLeft);
    /// Lowers the columns a little when the weekly quest's bar is between them.
    void PlaceFeatureColumns(bool isWeekly);
    void PlaceRaceButton();
    void FitFeatureColumns();

    // The features' entries (lobby_features.cpp).
    void AddFeatureButtons();
    void ListenForFeatures();
    void RefreshFeatureButtons();
    void RefreshWeeklyQuest();

    Ref<ManagerLevelItem> managerLevel;
    Ref<ManagerButtonPlay> btnPlay;
    Ref<Button> btnHide;
    Ref<LevelTitle> objLevel;
    /// Holds what the reduced lobby leaves out.
    Ref<Object> hiddenableObj;
    Ref<TextInput> txtName;
    Ref<Button> btnEditName;
    Ref<Button> btnLeaderboard;
    Ref<Button> btnSelectLevel;
    Ref<engine::Rect> leftView;
    Ref<engine::Rect> rightView;
    Ref<engine::Rect> weeklySlot;

    Ref<CommonButton> dailyRewardBtn;
    Ref<ButtonDailyReward> btnGift;
    Ref<LuckWheelButton> btnLuckySpin;
    Ref<ButtonPiggyBank> btnPiggyBank;
    Ref<ButtonPack> btnStarterPack;
    Ref<LobbyOffers> offers;
    Ref<ButtonBattlePass> btnBattlePass;
    Ref<ButtonWinStreak> winStreakBtn;
    Ref<game::BtnRace> btnRace;
    Ref<BtnChallenge> btnChallenge;
    Ref<BtnCity> btnCity;
    Ref<BtnArena> btnArena;
    Ref<ButtonHalloween> buttonHalloween;
    Ref<ButtonPack> btnValentine;
    Ref<ButtonTimer> btnValentineTimer;
    Ref<BtnShopEvent> btnShop;
    Ref<ButtonDailyChallenge> btnDailyChallenge;
    Ref<game::WeeklyQuestProgressBar> weeklyQuestProgressBar;

    /// The road's level-up is due when the next level has loaded.
    bool isShowEndgame = false;
    bool isHard = false;
    bool isSpecial = false;
};

} // namespace game
