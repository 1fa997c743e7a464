#pragma once

#include "progression/rewards/gift_cells.h"

namespace game {

class ColorButton;

/// One of the seven days: a card with its pack.
class UIDailyRewardItem : public Placed<UIDailyRewardItem> {
public:
    enum class State { Claimed = 1, Today, ToCome, OfferedX2 };

    /// The last day's card is wide, and has a chest on it.
    explicit UIDailyRewardItem(bool isLastDay);

    /// `day` counts from 1.
    void Init(int day, State state);
    void SetState(State state);

    // A quieter look, which coats a claimed day and calls the current one "Today".
    void InitState(State state);
    void SetToNormalBackground();

private:
    void Paint(Color face, Color header);

    const bool isLastDay;
    Ref<Slab> bgItem;
    Ref<Slab> headerSlab;
    Ref<Label> textDay;
    Ref<PrizeRow> Prizes;
    Ref<ColorButton> colorSetup;
    Ref<Object> check;
    Ref<Object> tagBonus;
    Ref<Object> glowObject;
    Ref<Object> coatingObject;
    Ref<Object> decorObject;
};

} // namespace game
