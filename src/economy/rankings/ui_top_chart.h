#pragma once

#include "screens/base/ui_canvas.h"

namespace game {

class ContentTopChart;
class PageTab;

/// The charts' page: all players, this week's players, and the countries.
class UiTopChart : public UICanvas {
public:
    UiTopChart();

    void Init() { ShowTab(0); }
    void ShowTab(int tab);
    void OnClickBtnBack();

private:
    void OnCreate() override;

    Ref<Button> btnBack;
    std::vector<Ref<PageTab>> listBtnTabs;
    std::vector<Ref<ContentTopChart>> contents;
    int currentTab = 0;
};

} // namespace game
