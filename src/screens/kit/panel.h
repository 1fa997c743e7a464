#pragma once

#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "screens/kit/buttons.h"

namespace game {

/// A title on a slab.
class Ribbon : public Placed<Ribbon> {
public:
    explicit Ribbon(std::string text, Color color = palette::kNeutral);

    Ribbon& SetTone(Color color);

    Slab& slab;
    Label& title;
};

/// A popup's cream board, screwed down at its corners, with its title on a ribbon over the top edge.
/// The ribbon covers the top 80 design pixels.
class Panel : public Placed<Panel> {
public:
    /// Without a title there is no ribbon.
    explicit Panel(std::string title = {}, Color ribbonColor = palette::kNeutral);

    /// The red cross on the top right corner.
    SlabButton& AddCloseButton(std::string name = "btnClose");

    Slab& slab;
    Ribbon& ribbon;
};

/// A recess in a panel, to group what stands in it.
Box& AddWell(ParentObject parent, std::string name, Color color = palette::kWell);

/// Darkens everything behind it and stops the pointer.
Box& AddDimmer(ParentObject parent, std::string name = "dimmer");

/// A scrolling column; add the rows to its `content`.
ScrollView& AddList(ParentObject parent, std::string name, float spacing = 28, Insets padding = {0, 24});

} // namespace game
