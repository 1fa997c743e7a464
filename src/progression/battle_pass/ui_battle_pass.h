#pragma once

#include "engine/tween/tween.h"
#include "screens/base/ui_canvas_popup.h"
#include "screens/router/lazy_screen.h"

namespace game {

class PopupBattlePassEndSeason;
class PopupBattlePassInfo;
class PopupBuyBattlePassPremium;
class UIItemBank;
class UIItemMilestone;

/// The battle pass: the season's milestones with their two tracks of rewards, and the token bank.
class UIBattlePass : public UICanvasPopup {
public:
    UIBattlePass();

    /// Refreshes everything, and winds up a season that has ended.
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;
    /// For an ended season: offers its unclaimed rewards once, and after that starts the next.
    void SettleEndedSeason();
    /// Drops the old season's progress and enrols the player in the current one.
    void ResetSeasonData();
    void OnClickBtnBuyPremium();

    void OnCreate() override;

    LazyScreen<PopupBuyBattlePassPremium> popupBuyPremium{"popupBuyPremium"};
    LazyScreen<PopupBattlePassInfo> popupInfo{"popupInfo"};
    LazyScreen<game::PopupBattlePassEndSeason> PopupBattlePassEndSeason{"PopupBattlePassEndSeason"};

private:
    void BuildList();
    void BuildHeader();

    void ShowBuyButton(bool isShown);
    void ShowProgress();
    void ScrollToCurrentMilestone();
    /// The rules the first time, and after that the premium offer once in a run.
    Routine Greet();
    void OnClickBtnBack();
    void OnClickBtnInfo();

    Ref<ScrollView> scrollRect;
    std::vector<Ref<UIItemMilestone>> itemMilestones;
    Ref<game::UIItemBank> UIItemBank;
    /// The rail through all the milestones.
    Ref<Box> progressImg;

    Ref<engine::Rect> currentProgress;
    Tween sequenceCurrentProgress;
    Ref<ProgressBar> progressCurrentMilstoneImg;
    Ref<Label> txtNextMilestone;
    Ref<Countdown> timeLeft;
    Ref<Object> BattlePassEnd;

    Ref<Button> btnBack;
    Ref<Button> btnInfo;
    Ref<Button> btnBuyPremium;
    bool showPopupBuy = false;
};

} // namespace game
