#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// One day of the calendar's sheet.
class DayButton : public Placed<DayButton, Button> {
public:
    DayButton();

    /// `id` is the day of the month less 1; `isToday` is -1 for an earlier day, 0 for today, 1 for a later
    /// one.
    void Init(int id, int isToday);
    void SelectDay(bool isSelect);
    /// The look of a month in which no day is left to play.
    void SetAllDone();

private:
    void OnClickBtnDay();
    void Paint(Color face, Color text);

    Ref<Slab> tile;
    /// In place of the tile, for a day that is still to come.
    Ref<Box> blank;
    Ref<Label> m_text;
    Ref<Object> imgDone;
    Ref<Object> frame;
    int id = 0;
    int isToday = 0;
};

/// This month as a sheet of a wall calendar, with weeks that begin on Sunday.
class Calendar : public Placed<Calendar> {
public:
    Calendar();

    void Init(DateTime today);

    /// The month's days, in order.
    std::vector<Ref<DayButton>> Days;

private:
    Ref<Label> textMonth;
    std::vector<Ref<DayButton>> buttons;
};

} // namespace game
