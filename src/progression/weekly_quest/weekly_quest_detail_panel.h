#pragma once

#include "progression/rewards/element_status.h"
#include "progression/rewards/gift_cells.h"
#include "screens/base/ui_canvas_popup.h"

namespace game {

class WeeklyQuestProgressBar;

/// One quest in the week's list: its number on the chain, its goal and its gift.
class WeeklyQuestDetailPanelElement : public Placed<WeeklyQuestDetailPanelElement> {
public:
    WeeklyQuestDetailPanelElement();

    void LoadElement(int index, EElementStatus status);
    void UpdateElement(int index, EElementStatus status);

private:
    /// The link to the next row, and its colour once this one is passed.
    Ref<Object> progressHolderObj;
    Ref<Object> progressObj;
    Ref<Object> indexObj;
    Ref<Object> indexCollectedObj;
    Ref<Label> indexTxt;
    Ref<Slab> card;
    Ref<Label> goalTxt;
    Ref<UiChestItem> rewardObj;
    Ref<Object> rewardCollectedObj;
    Ref<Object> lockObj;
};

/// All the quests of the week.
class WeeklyQuestDetailPanel : public UICanvasPopup {
public:
    WeeklyQuestDetailPanel();

    void Show(bool isShown, bool isHideMain = true) override;

private:
    void UpdateElements();

    Ref<WeeklyQuestProgressBar> progressBar;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<WeeklyQuestDetailPanelElement>> elements;
};

} // namespace game
