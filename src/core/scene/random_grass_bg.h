#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// One kind of decoration.
struct Element {
    std::string name;
    /// The chance at each point, in tenths.
    int density = 0;
    std::vector<Template> prefabs;
};

/// Scatters decoration over a square of ground far below itself, once, on its first frame.
class RandomGrassBG : public Component {
public:
    void OnStart() override;

    // World units.
    int forestSize = 25;
    int elementSpacing = 3;
    /// Each point gets the first of these whose chance comes up.
    std::vector<Element> elements;

private:
    void Place(const Element& element, Vec2 point);
};

} // namespace game
