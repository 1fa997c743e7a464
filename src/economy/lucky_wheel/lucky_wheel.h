#pragma once

#include "engine/tween/tween.h"
#include "screens/base/ui_canvas.h"

namespace game {

class ItemFreeReward;
class LuckyLED;
class RewardLuckyWheel;
struct DataRewardLuckyWheel;

/// The lucky wheel's page. A spin costs gold or a video, and also counts toward the skins on the bar. A turn
/// goes on, and pays, when the page is closed; when a level or a round has started meanwhile, its popup waits
/// for the lobby.
class LuckyWheel : public UICanvas {
public:
    static constexpr int NUMBER_PIECE_OF_WHEEL = 8;
    static constexpr int NUMBER_ROTATE_AROUND = 5;
    static constexpr float TIME_ROTATE = 3; // seconds
    static constexpr int COIN_WHEEL = 200;
    static constexpr int STEP_OPEN = 10;

    LuckyWheel();

    void Init();
    void Show(bool isShown, bool isHideMain = true) override;
    /// Goes back to the lobby, and never runs `back`.
    void OnBackPressed(std::function<void()> back = {}) override;

    void OnClickBtnFreeSpin();
    void OnClickBtnVideoSpin();
    void OnRewardVideo(int reward);
    void StartRotateWheel(bool isCoinSpin);

    /// Pays the last spin, of this run or of one that ended in mid-turn, unless it has been paid.
    static void PayUnpaidSpin();
    /// Shows and pays one slot's prize.
    static void GrantReward(const DataRewardLuckyWheel& reward);

private:
    void OnCreate() override;
    void AddMilestoneBar(engine::Rect& body);
    void AddWheel(engine::Rect& body);
    void SetupButtonSpin(bool isVideoAllowed, bool isCoinAllowed);
    void SetupFreeRewards();
    /// Pays the slot and the milestones just reached, and refreshes what shows them.
    void EndTurn();

    Ref<Object> wheel;
    Ref<Object> cursor;
    Ref<LuckyLED> luckyLed;
    std::vector<Ref<RewardLuckyWheel>> listItemRewards;
    std::vector<Ref<ItemFreeReward>> listItemFreeSpin;
    Ref<ProgressBar> imgBarProcessWatchVideo;
    Ref<engine::Rect> rectPointNumberWatchVideoSpin;
    Ref<Label> txtNumberWatchVideo;
    /// The spin for gold.
    Ref<Button> btnFreeSpin;
    Ref<Button> btnVideoSpin;
    Ref<Button> btnBack;

    int slotWheel = 0;
    bool isTurning = false;
};

} // namespace game
