#pragma once

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace game {

/// Keeps a room whole in the view of the camera it stands on, which looks down at the room at a fixed
/// angle: on a window of any shape the camera stands back along its line of sight just far enough for the
/// room, walls and all, to fit between the margins the interface needs, and slides across and up or down
/// so that the room sits in the middle of them. It fits again whenever the window changes size.
class ArenaCameraFit : public Component {
public:
    /// The room: the middle of its floor, and half its size across (x) and along (z); `height` up from the
    /// floor.
    Vec3 centre{0};
    Vec2 halfSize{6, 6};
    float height = 1.2f;
    /// Shares of the window's width kept clear at each side, and of its height at the top (the title and
    /// the compass) and at the bottom.
    float side = 0.03f;
    float top = 0.18f;
    float bottom = 0.08f;

    void OnStart() override { Fit(); }
    void OnLateUpdate() override;
    /// Places the camera now.
    void Fit();

private:
    Vec2 fittedFor{0};
};

} // namespace game
