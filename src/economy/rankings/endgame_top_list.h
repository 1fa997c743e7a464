#pragma once

#include "economy/rankings/item_top_chart.h"

namespace game {

class RecycledList;

/// A row of the ranking by a level's time.
class PlayerStatTime : public ItemTopChart {
public:
    PlayerStatTime() : ItemTopChart("icons/clock") {}

    void Init(int rank);
};

/// Places the player among made-up rivals by the time that the level took, and scrolls down to the place.
class EndgameTopList : public Placed<EndgameTopList> {
public:
    EndgameTopList();

    /// Its object must be active.
    void Init();
    /// `duration` is in unscaled seconds.
    Routine IScroll(float duration);

private:
    Ref<RecycledList> scrollbar;
    int playerRank = 0;
};

} // namespace game
