#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class Calendar;
class ItemDailyChallengeReward;
struct DataRewardLuckyWheel;

/// The calendar's page: a level for each day of the month, and milestones for the number of days won.
class UIDailyChallenge : public UICanvas {
public:
    UIDailyChallenge();

    /// Also grants every milestone that has been reached since the last time.
    void Init();
    void Show(bool isShown, bool isHideMain = true) override;
    /// `id` is the day of the month less 1, and `isToday` is 0 for today.
    void OnSelectDay(int id, int isToday);
    void OnReceiveReward(const DataRewardLuckyWheel& dataReward);

private:
    void AddMilestoneBar(engine::Rect& body);
    void AddPlayButtons(engine::Rect& body);
    void OnCreate() override;
    void InitRewards();
    void DoneAllDayOfMonth();
    void ShowPlayButtons(bool forToday, bool forCatchUp);

    void OnClickBtnPlayToday();
    void OnClickBtnPlayCoin();
    void OnClickBtnPlayToken();
    void OnClickBtnPlayVideo();
    DateTime SelectedDate() const;
    void OnPressPlay(DateTime date);

    Ref<Calendar> calendar;
    Ref<ProgressBar> progressImg;
    Ref<Label> txtDaysWon;
    std::vector<Ref<ItemDailyChallengeReward>> rewards;
    Ref<SlabButton> btnPlayToday;
    Ref<SlabButton> btnPlayCoin;
    Ref<SlabButton> btnPlayToken;
    Ref<SlabButton> btnPlayVideo;
    Ref<Badge> tokensHeld;
    Ref<Button> btnExit;
    Ref<Object> objTut;
    Ref<Object> allDone;
    /// The local date that the sheet was laid out for.
    DateTime today;
    /// -1 when no day is left to play.
    int currentDayId = -1;
};

} // namespace game
