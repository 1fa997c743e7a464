#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class BroxScrew;

/// Glass tints what lies under it, and the player plans by colour. So while a plate keeps a screw from being
/// taken, this puts a flat spot of its true colour on that plate. It sits on a child of the screw.
class CoveredMark : public Component {
public:
    explicit CoveredMark(const BroxScrew& screw);

    void OnLateUpdate() override;

private:
    /// The frontmost plate over the screw, or null when the screw is uncovered, hidden or taken.
    Object* Cover() const;

    const BroxScrew& screw;
    MeshRenderer& spot;
    Ref<Object> plate;
    float opacity = 0;
};

} // namespace game
