#pragma once

#include "progression/rewards/element_status.h"
#include "screens/base/ui_canvas_popup.h"

namespace game {

class CoinFlight;
class DailyRewardElement;

/// The popup with the free gift and the day's row of gifts for videos.
class DailyRewardPanel : public UICanvasPopup {
public:
    DailyRewardPanel();

    void Show(bool isShown, bool isHideMain = true) override;
    /// The state of a gift of the row.
    static EElementStatus CheckElementStatus(int index);

private:
    void AddHeader(Panel& board);
    void AddRow(Panel& board);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadElements();
    void UpdateProgress(bool isAni, std::function<void()> onAniDone);
    void OnClaimDailyReward(DailyRewardElement& element);
    void AniCoin(Object& startPos);
    void AniHeart();
    void ShowBalance();

    std::vector<Ref<DailyRewardElement>> loopElements;
    Ref<DailyRewardElement> freeElements;
    Ref<Box> progressImg;
    /// Marks the next gift of the row.
    Ref<engine::Rect> pointObj;
    Ref<Label> coinTxt;
    Ref<CoinFlight> coins;
    Ref<Group> heartGroup;
    Ref<Object> heartHolder;
    Ref<Button> btnClose;
};

} // namespace game
