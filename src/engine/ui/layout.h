#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// Places its object's active children, by their unscaled rectangles. Its natural size is its content's.
/// It acts at the end of a frame in which a child came, went or changed size, and otherwise leaves
/// their positions to whoever animates them.
class Layout : public Widget {
public:
    /// Lays out now rather than at the end of the frame, inner layouts included.
    void Apply();
    /// Leaves a child where it is, such as a background.
    void Ignore(ParentObject child);

    void Affect(UiContext& context) const override { context.cullsChildren = true; }

    /// Lays out if anything has changed since it last did, and says whether it had to.
    bool Update();

protected:
    Layout(Anchor alignment, Insets padding);

    /// The size of the content, without the padding.
    virtual Vec2 Measure(const std::vector<Rect*>& items) const = 0;
    /// `content` is the measured size, aligned within the padded rectangle.
    virtual void Arrange(const std::vector<Rect*>& items, const Bounds2& content) const = 0;
    /// Puts the item's bottom left corner at a point in this object's space.
    static void Place(Rect& item, Vec2 corner);

    const Vec2 alignment;

private:
    /// A rectangle as it was at the last layout.
    struct Seen {
        const Rect* rect;
        Bounds2 bounds;
        bool operator==(const Seen&) const = default;
    };

    std::vector<Rect*> Items() const;
    std::vector<Seen> Look(const std::vector<Rect*>& items) const;

    Insets padding;
    std::vector<Ref<Object>> ignored;
    std::vector<Seen> seen;
};

/// Children one after another along an axis; see RowLayout and ColumnLayout.
class LineLayout : public Layout {
protected:
    LineLayout(int axis, float spacing, Anchor alignment, Insets padding);

private:
    Vec2 Measure(const std::vector<Rect*>& items) const override;
    void Arrange(const std::vector<Rect*>& items, const Bounds2& content) const override;

    int axis;
    float spacing;
};

/// From left to right.
class RowLayout : public Placed<RowLayout, LineLayout> {
public:
    explicit RowLayout(float spacing = 0, Anchor alignment = Anchor::Center, Insets padding = {})
        : Placed(0, spacing, alignment, padding) {}
};

/// From top to bottom.
class ColumnLayout : public Placed<ColumnLayout, LineLayout> {
public:
    explicit ColumnLayout(float spacing = 0, Anchor alignment = Anchor::Top, Insets padding = {})
        : Placed(1, spacing, alignment, padding) {}
};

/// Equal cells in reading order. Each child is given the cell's size. A last row that is not full
/// starts at the left, unless `centersLastRow` is set.
class GridLayout : public Placed<GridLayout, Layout> {
public:
    GridLayout(int columns, Vec2 cell, Vec2 spacing = Vec2(0), Anchor alignment = Anchor::Top,
               Insets padding = {});

    bool centersLastRow = false;

private:
    Vec2 Measure(const std::vector<Rect*>& items) const override;
    void Arrange(const std::vector<Rect*>& items, const Bounds2& content) const override;

    int columns;
    Vec2 cell;
    Vec2 spacing;
};

/// Brings every layout on or below the object up to date now, even while it is inactive.
void ApplyLayouts(Object& root);

namespace detail {
void UpdateLayouts();
}

} // namespace engine
