#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {
class Camera;
}

namespace game {

/// The limits and moves of the camera over a town. The scene's rig component holds one, applies the positions
/// it gives to the camera's transform and runs the focus tweens. Positions are world metres; the ground is
/// xz.
class CityCameraRig {
public:
    struct Settings {
        /// Metres the camera moves for each metre the ground under the finger is dragged; its sign sets the
        /// direction, and −1 keeps the ground under the finger.
        float speedModifier = -1;
        /// The middle of the playable area.
        engine::Vec3 defaultPos{0};
        /// The area's extent along x and z.
        engine::Vec2 areaSize{20, 20};
        /// Margins taken off the area along x and z.
        engine::Vec2 limitOffset{0, 0};
    };

    /// Seconds of a focus move and of the way back, with a quadratic ease in.
    static constexpr float kFocusSeconds = 0.3f;
    /// The far z bound lies this much further out than the near one, so that the far edge of the town can be
    /// brought into the tilted view.
    static constexpr float kFarExtra = 5;

    explicit CityCameraRig(const Settings& settings);

    Settings settings;
    /// x bounds world x, y bounds world z.
    engine::Vec2 lowLimit{0}, highLimit{0};
    /// Locked against drags and moves: by the tutorial, a focus, or LockCamera.
    bool busy = false;
    /// Where to go back to after a focus.
    engine::Vec3 oldPosition{0};

    /// x and z within the bounds; y as it is.
    engine::Vec3 ClampLimit(engine::Vec3 position) const;
    /// A drag of the ground by `direction` (metres) from `position`; unmoved while busy.
    engine::Vec3 Move(engine::Vec3 position, engine::Vec3 direction) const;
    /// `target` within the bounds; unmoved while busy.
    engine::Vec3 MoveTo(engine::Vec3 position, engine::Vec3 target) const;
    /// Before tweening to a location: the present position is kept to come back to, unless a focus already
    /// holds one, and the rig locks.
    void FocusOn(engine::Vec3 position);
    /// Where the tween back goes; once it completes, DeFocusDone unlocks.
    engine::Vec3 DeFocus() const { return oldPosition; }
    void DeFocusDone() { busy = false; }
    void LockCamera(bool locked) { busy = locked; }
};

/// Where the camera goes so that `target` appears under `screenPoint`: the point under it on the level plane
/// through `target` is H, and the camera, now at `cameraPosition`, moves by target − H. None when that plane
/// is not under the point.
std::optional<engine::Vec3> FocusCameraPosition(const engine::Camera& camera, engine::Vec2 screenPoint,
                                                engine::Vec3 target, engine::Vec3 cameraPosition);

} // namespace game
