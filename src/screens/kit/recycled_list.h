#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "engine/ui/scroll_view.h"

namespace game {

/// A scrolling column or grid of equal cells, of which only those in view exist. A cell that scrolls out is
/// filled again for one that scrolls in, so neither the objects nor the pictures grow with the count.
class RecycledList : public Placed<RecycledList, ScrollView> {
public:
    /// In design pixels.
    struct Grid {
        int columns = 1;
        Vec2 cell{0};
        Vec2 spacing{0};
        /// Before the first row and after the last.
        float padding = 20;
    };
    /// Adds one cell under the parent.
    using MakeCell = std::function<Rect&(Rect& parent)>;
    /// Makes a cell show the entry with this index.
    using FillCell = std::function<void(Object& cell, int index)>;

    RecycledList(Grid grid, MakeCell makeCell, FillCell fillCell);

    /// Also refills.
    void SetCount(int entries);
    /// For when the entries have changed.
    void Refill();
    /// Scrolls an entry's row to the top, or as near the middle as it can be.
    void ScrollToTop(int index);
    void ScrollToMiddle(int index);

    void OnLateUpdate() override;

private:
    struct Cell {
        Rect* rect;
        int index;
    };

    float RowPitch() const { return grid.cell.y + grid.spacing.y; }
    /// From the top of the content.
    float RowTop(int index) const;
    void FillView();

    Grid grid;
    MakeCell makeCell;
    FillCell fillCell;
    int count = 0;
    std::vector<Cell> cells;
};

} // namespace game
