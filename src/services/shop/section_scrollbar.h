#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A list's position from 1 at the top to 0 at the bottom, bent so that fixed values bring fixed sections to
/// the top of the view, whatever the window's size and whichever rows are hidden. Add it to the list's
/// object.
class SectionScrollbar final : public Component {
public:
    SectionScrollbar();

    /// From the top down. `start` is a child of the list's content.
    void AddSection(float value, Rect& start);

    float Value() const;
    void SetValue(float value);

private:
    struct Section {
        float value;
        Ref<Rect> start;
    };

    struct Stop {
        float value;
        float offset; // design pixels from the top
    };

    /// The sections, between the two ends.
    std::vector<Stop> Stops() const;
    /// What brings a row of the content to the room below the top of the view.
    float HeadroomOffset(const Rect& row) const;
    /// A section's stop: its own row at the top, or as near as the list's end lets it come with whole rows.
    float SectionOffset(const Rect& start) const;

    ScrollView& list;
    std::vector<Section> sections;
};

} // namespace game
