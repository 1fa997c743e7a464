#pragma once

#include "progression/rewards/gift_cells.h"

namespace game {

/// The quest in progress: its count, its gift and the time left in the week.
class WeeklyQuestProgressBar : public Placed<WeeklyQuestProgressBar> {
public:
    /// `opensDetails`: a tap on it opens the list of quests.
    explicit WeeklyQuestProgressBar(bool opensDetails = true);

    void LoadVisual() { Init(); }
    void Init();
    /// Plays the last win's screws back, quest by quest, then shows the gifts they earned. Await it from a
    /// routine of your own: it must finish even if the bar is hidden meanwhile.
    Routine AnimationAddProgress();

    /// Where collected screws fly to.
    Ref<Image> questIconImg;
    /// The week ran out while the bar was shown.
    Event<> onNewWeek;

private:
    void LoadQuest(int index, int progress);
    Routine Fill(int progress, int target);
    void OpenDetails();

    Ref<ProgressBar> progressBar;
    Ref<UiChestItem> reward;
    Ref<Image> allDone;
    Ref<Countdown> timeLeft;
    /// Of the week on show, in UTC.
    DateTime weekEnd;
};

} // namespace game
