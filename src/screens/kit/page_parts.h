#pragma once

#include "screens/kit/buttons.h"

// What the full screens made by UICanvas::BuildPage have in common.
namespace game {

/// The arrow beside a page's title.
SlabButton& AddPageBackButton(ParentObject page);

/// One of a row of buttons that switch between a page's contents.
class PageTab : public Placed<PageTab, Button> {
public:
    PageTab(std::string text, Color selectedColor);

    void SetSelected(bool isSelected) { unselected.object.SetActive(!isSelected); }

    /// Covers the selected look.
    Slab& unselected;
    Label& caption;
};

} // namespace game
