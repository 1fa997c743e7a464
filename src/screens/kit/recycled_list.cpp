/*
 * Shows a long list through a small pool of cells. SetCount and Refill only mark the cells as
 * unused; the late update then works out which entries are in view, frees the cells outside that
 * range and gives them to entries that have none. `Cell::index` is the shared state that says what
 * each cell shows.
 */
#include "screens/kit/recycled_list.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int kUnused = -1;
/// Each new cell reads its pictures, so a list that has just opened fills over a few frames.
constexpr size_t kMostNewCellsInAFrame = 4;

} // namespace

RecycledList::RecycledList(Grid grid, MakeCell makeCell, FillCell fillCell)
    : grid(grid), makeCell(std::move(makeCell)), fillCell(std::move(fillCell)) {}

void RecycledList::SetCount(int entries) {
    count = entries;
    // Rounds up to whole rows: 7 entries in 3 columns ask for index 9, the top of row 3, which is
    // the end of three rows. The spacing after the last row is taken off.
    content.Tall(RowTop(count + grid.columns - 1) - grid.spacing.y + grid.padding);
    Refill();
}

void RecycledList::Refill() {
    for (Cell& cell : cells) cell.index = kUnused;
}

float RecycledList::RowTop(int index) const {
    const int row = index / grid.columns;
    return grid.padding + static_cast<float>(row) * RowPitch();
}

void RecycledList::ScrollToTop(int index) {
    SetOffset(RowTop(index) - grid.padding);
}

void RecycledList::ScrollToMiddle(int index) {
    SetOffset(RowTop(index) + (grid.cell.y - ViewLength()) / 2);
}

void RecycledList::OnLateUpdate() {
    // The base goes first, so that FillView reads the offset it leaves.
    ScrollView::OnLateUpdate();
    FillView();
}

void RecycledList::FillView() {
    const auto firstOfRowAt = [this](float offset) {
        return static_cast<int>(std::floor((offset - grid.padding) / RowPitch())) * grid.columns;
    };
    // The offset can lie above the first row, hence the 0; `end` is exclusive.
    const int first = std::max(firstOfRowAt(Offset()), 0);
    const int end = std::min(firstOfRowAt(Offset() + ViewLength()) + grid.columns, count);
    // Freed before the loop below, so these cells can be reused in the same frame.
    for (Cell& cell : cells) {
        if (cell.index < first || cell.index >= end) cell.index = kUnused;
    }
    const size_t mostCells = cells.size() + kMostNewCellsInAFrame;
    for (int index = first; index < end; ++index) {
        if (std::ranges::find(cells, index, &Cell::index) != cells.end()) continue;
        auto cell = std::ranges::find(cells, kUnused, &Cell::index);
        if (cell == cells.end()) {
            // Entries left over are tried again next frame.
            if (cells.size() == mostCells) break;
            cell = cells.insert(cell, {&makeCell(content).Pin(Anchor::Top).Sized(grid.cell), kUnused});
        }
        cell->index = index;
        // Centres the columns: -1, 0, 1 for three and -0.5, 0.5 for two.
        const float column = static_cast<float>(index % grid.columns) - (grid.columns - 1) / 2.0f;
        cell->rect->At(column * (grid.cell.x + grid.spacing.x), -RowTop(index));
        fillCell(cell->rect->object, index);
    }
    for (const Cell& cell : cells) cell.rect->object.SetActive(cell.index != kUnused);
}

} // namespace game
