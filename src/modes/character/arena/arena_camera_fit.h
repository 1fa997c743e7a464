#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace game {

/// Keeps a room whole in the view of the camera it stands on, which looks down at the room: on a window of
/// any shape the camera stands back along its line of sight just far enough for the room, walls and all, to
/// fit between the margins the interface needs, and slides across and up or down so that the room sits in
/// the middle of them. It fits again whenever the window changes size.
///
/// The room is as large as the window's width allows. On a tall window that leaves height to spare, the
/// camera tilts down more steeply (up to `steepest`) so that the room fills the band between the interface's
/// top and its thumbs' controls; on a window too low for that band, the room reaches under the interface, no
/// farther than the least margins, until it fills the width. The tilt it is given is the least it keeps.
class ArenaCameraFit : public Component {
public:
    /// The room: the middle of its floor, and half its size across (x) and along (z); `height` up from the
    /// floor.
    Vec3 centre{0};
    Vec2 halfSize{6, 6};
    float height = 1.2f;
    /// The least margins: shares of the window's width kept clear at each side, and of its height at the top
    /// (the level's bar) and at the bottom.
    float side = 0.03f;
    float top = 0.13f;
    float bottom = 0.08f;
    /// Design pixels (of the interface's 1080x1920) clear of the room where the window is tall enough: the
    /// level's bar at the top (its pause button, title, kill counter and clock), so that the far wall sits
    /// below it, and the thumbs' controls at the bottom.
    float clearTop = 250;
    float clearBottom = 500;
    /// Degrees below the horizon; the most the camera tilts on a tall window.
    float steepest = 82;

    void OnStart() override { Fit(); }
    void OnLateUpdate() override;
    /// Places the camera now.
    void Fit();

    /// Pixels kept clear above and below the room at the last fit.
    float ClearAbove() const { return clearAbove; }
    float ClearBelow() const { return clearBelow; }
    /// Degrees below the horizon at the last fit.
    float Tilt() const;

private:
    Vec2 fittedFor{0};
    /// The way the camera looked when first fitted: its heading and its least tilt.
    std::optional<Vec3> given;
    float clearAbove = 0;
    float clearBelow = 0;
};

} // namespace game
