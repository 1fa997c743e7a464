#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace engine {
class WorldAnchor;
}

namespace game {

/// A bar that stands over something in the level, such as a figure's health, and always faces the player.
/// It is a kit widget under a `WorldAnchor`, which keeps it over its target: the kit draws it flat on the
/// screen, so it faces the camera whatever the camera does.
class CooldownSprite : public Placed<CooldownSprite> {
public:
    CooldownSprite();

    /// Design pixels that a bar made by `Follow` stands above its point, at the anchor's scale 1.
    static constexpr float kScreenLift = 34;

    /// Puts a bar on the canvas over the target, `offset` metres from its origin (over the head of a figure
    /// that is 2 m tall by default), and `kScreenLift` above that on the screen. It shrinks as the target
    /// goes further than 10 m from the camera.
    static CooldownSprite& Follow(ParentObject canvas, Object& target, Vec3 offset = {0, 2.3f, 0});

    /// 0..1: the part of the bar that is filled.
    void SetValue(float percent);
    float Value() const;

    Box& Background() const { return background; }
    Box& CooldownBar() const { return cooldownBar; }
    /// The anchor that holds it over its target, when it was made by `Follow`.
    WorldAnchor* Anchor() const;

    /// The colour of a full bar; below a third it turns to the warning colour.
    Color color;

private:
    Box& background;
    Box& cooldownBar;
};

} // namespace game
