/*
 * Places children in lines and grids and sizes the parent to fit them. Every layout enters a
 * shared list when made, and settling runs over that list until a pass changes nothing. An update
 * compares the present rectangles with those it last saw; if they differ, it measures the content,
 * sets the natural size, arranges the items and remembers the outcome. Subclasses supply only the
 * measuring and arranging.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace engine {
namespace {

/// One layout's result can change the sizes that another works from, upwards and downwards.
constexpr int kMaxPasses = 8;

/// In the order made, which puts outer ones before inner ones as a rule.
std::vector<Ref<Layout>> allLayouts;

// Goes from the last made to the first, so that inner layouts usually have their size before outer
// ones measure them. The limit on passes ends the loop even if two layouts keep changing each
// other.
template <class F>
void Settle(F isIncluded) {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool changed = false;
        for (size_t i = allLayouts.size(); i-- > 0;) {
            Layout* layout = allLayouts[i];
            // Update must run even when `changed` is already true, so this must not become a
            // short-circuiting ||. Refs to destroyed layouts may still be in the list and are
            // skipped.
            if (layout && layout->IsEnabled() && isIncluded(*layout)) changed |= layout->Update();
        }
        if (!changed) return;
    }
}

} // namespace

void ApplyLayouts(Object& root) {
    Settle([&](const Layout& layout) { return layout.object.IsInside(root); });
}

void detail::UpdateLayouts() {
    std::erase_if(allLayouts, [](const Ref<Layout>& layout) { return !layout; });
    Settle([](const Layout& layout) { return layout.object.IsActiveInTree(); });
}

Layout::Layout(Anchor alignment, Insets padding) : alignment(AnchorFraction(alignment)), padding(padding) {
    allLayouts.emplace_back(this);
}

void Layout::Apply() {
    // A look holds at least the layout's own rectangle, so it never equals an empty list and the
    // next Update is forced to act.
    seen.clear();
    ApplyLayouts(object);
}

void Layout::Ignore(ParentObject child) {
    ignored.emplace_back(child.object);
}

bool Layout::Update() {
    const std::vector<Rect*> items = Items();
    // Only local bounds are compared, not positions, so moving a child does not trigger a layout.
    if (Look(items) == seen) return false;

    const Vec2 size = Measure(items);
    // Set before the bounds are read below, since it may change them.
    rect.SetNaturalSize(size + padding.Total());
    const Bounds2 area = padding.Shrink(rect.LocalBounds());
    // With 400 available, 300 of content and a fraction of 0.5, the content starts 50 in. Content
    // that is too large gives a negative difference and spills over by the same fractions.
    const Vec2 corner = area.min + (area.Size() - size) * alignment;
    Arrange(items, {corner, corner + size});
    // Looked at again because the steps above may have resized the rectangles; keeping the earlier
    // look would make the next pass lay out once more.
    seen = Look(items);
    return true;
}

void Layout::Place(Rect& item, Vec2 corner) {
    // A rectangle whose local minimum is -50 needs its origin at 70 for its corner to stand at 20.
    // The depth is kept.
    item.object.SetLocalPosition(Vec3(corner - item.LocalBounds().min, item.object.LocalPosition().z));
}

std::vector<Rect*> Layout::Items() const {
    std::vector<Rect*> items;
    items.reserve(object.Children().size());
    for (Object* child : object.Children()) {
        // Inactive and ignored children take no space and leave no gap.
        if (!child->IsActive() || std::find(ignored.begin(), ignored.end(), child) != ignored.end()) continue;
        if (Rect* item = Rect::Find(*child)) items.push_back(item);
    }
    return items;
}

std::vector<Layout::Seen> Layout::Look(const std::vector<Rect*>& items) const {
    std::vector<Seen> look;
    look.reserve(items.size() + 1);
    look.push_back({&rect, rect.LocalBounds()});
    for (const Rect* item : items) look.push_back({item, item->LocalBounds()});
    return look;
}

LineLayout::LineLayout(int axis, float spacing, Anchor alignment, Insets padding)
    : Layout(alignment, padding), axis(axis), spacing(spacing) {}

Vec2 LineLayout::Measure(const std::vector<Rect*>& items) const {
    if (items.empty()) return Vec2(0);
    const int across = 1 - axis;
    Vec2 size(0);
    // Three items of 100 with a spacing of 10 take 320. The count is unsigned, so the check for no
    // items above keeps it from wrapping round.
    size[axis] = spacing * (items.size() - 1);
    for (const Rect* item : items) {
        size[axis] += item->Size()[axis];
        // A stretched item follows this rectangle, which must not follow it in turn.
        if (item->AnchorMin()[across] == item->AnchorMax()[across]) {
            size[across] = std::max(size[across], item->Size()[across]);
        }
    }
    return size;
}

void LineLayout::Arrange(const std::vector<Rect*>& items, const Bounds2& content) const {
    const int across = 1 - axis;
    float used = 0;
    for (Rect* item : items) {
        Vec2 corner = content.min + (content.Size() - item->Size()) * alignment;
        // With y up, a column works down from the top: a top of 150, 60 used and a height of 40
        // put the corner at 50.
        corner[axis] = axis == 0 ? content.min.x + used : content.max.y - used - item->Height();
        if (item->AnchorMin()[across] != item->AnchorMax()[across]) {
            // This is where the item's corner already is, so Place leaves a stretched item unmoved
            // across the line.
            corner[across] = item->object.LocalPosition()[across] + item->LocalBounds().min[across];
        }
        Place(*item, corner);
        used += item->Size()[axis] + spacing;
    }
}

GridLayout::GridLayout(int columns, Vec2 cell, Vec2 spacing, Anchor alignment, Insets padding)
    : Placed(alignment, padding), columns(std::max(columns, 1)), cell(cell), spacing(spacing) {}

Vec2 GridLayout::Measure(const std::vector<Rect*>& items) const {
    const int count = static_cast<int>(items.size());
    // The rows are rounded up: 7 items in 3 columns need 3 rows.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // The last cell has no spacing after it. Without items this would be negative, hence the
    // limit.
    return glm::max(cells * (cell + spacing) - spacing, Vec2(0));
}

void GridLayout::Arrange(const std::vector<Rect*>& items, const Bounds2& content) const {
    const int count = static_cast<int>(items.size());
    const Vec2 step = cell + spacing;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // For 7 items in 3 columns, the last row lacks 2 and is shifted by one column when
        // centred. Full rows lack none, and neither does a single short row, as the content is
        // only as wide as its items.
        const int missing = std::min(count, columns) - std::min(count - row * columns, columns);
        const float column = i % columns + (centersLastRow ? missing * 0.5f : 0);
        // Sized first, because Place works from the item's bounds.
        Place(items[i]->Sized(cell),
              {content.min.x + column * step.x, content.max.y - row * step.y - cell.y});
    }
}

} // namespace engine
