#pragma once

#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Turns a paged view through its first three pages, one every five seconds that the player leaves it alone.
class AutoSnap : public Component {
public:
    explicit AutoSnap(PagedView& pagedView);

    void OnPlayerSnap();

private:
    void OnStart() override { TurnTo(0); }
    void OnUpdate() override;
    void TurnTo(int page);

    Ref<PagedView> pagedView;
    double currentTime = 0; // game time of the last turn, in seconds
    int currentPage = 0;
};

/// Shows the one dot that stands for a paged view's page.
class ScrollSnapDots : public Component {
public:
    void ChangeTabs(int tab);

    std::vector<Ref<Object>> dots;
};

} // namespace game
