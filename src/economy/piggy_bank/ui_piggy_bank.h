#pragma once

#include "screens/base/ui_canvas.h"
#include "screens/router/lazy_screen.h"

namespace game {

class BtnVideoAddGold;
class ElementPackIap;
class ItemPiggyCheckPoint;
class UiBreakPiggyBank;

/// Shows how full the piggy bank is, and offers to feed it for a video or to break it.
class UiPiggyBank : public UICanvas {
public:
    UiPiggyBank();

    /// Builds the marks of the present pig's bar.
    void Init();
    void Refresh();
    /// Pauses a running level.
    void Show(bool isShown, bool isHideMain = true) override;
    /// Plays the breaking of a bank that has just been paid out, whether or not this screen is shown.
    void OnBankBroke(const std::string& pigSkin, float amount);
    void OnClickBtnHome();
    /// A richer video reward than the button's: the tickets, and as much gold.
    void OnRewardVideo();
    /// `fill` is 0..1.
    void UpgradeVisual(float fill);
    void SetTextTime();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void AddPig(Panel& board);

    LazyScreen<UiBreakPiggyBank> uiBreakPiggyBank{"UiBreakPiggyBank"};
    Ref<Button> btnHome;
    Ref<BtnVideoAddGold> btnAddCoinToBank;
    /// By pig level.
    std::vector<Ref<ElementPackIap>> btnBreakBanks;
    Ref<Image> pig;
    /// The heaps beside the pig, by picture stage.
    std::vector<Ref<Object>> arrVisualUpgrade;
    Ref<ProgressBar> imgFillProgress;
    Ref<Object> cpointParent;
    std::vector<Ref<ItemPiggyCheckPoint>> listCheckpoints;
    Ref<Label> txtTimeLimit;
    Ref<Label> txtSaveTickets;
    Ref<Label> txtMission;
};

} // namespace game
