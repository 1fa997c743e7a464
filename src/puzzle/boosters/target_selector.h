#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace game {

/// An overlay on which a booster waits for the player to tap its target. The level's bars and buttons make
/// way while it is open.
class TargetSelector : public Component, public PointerHandler {
public:
    virtual void Open();
    /// Later taps are ignored, until it is opened again.
    void LockTarget() { isLock = true; }
    bool IsLock() const { return isLock; }
    /// Closes it.
    void ResumeGame();

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) final;

protected:
    /// `screenPoint` is in pixels from the top left.
    virtual void OnTap(Vec2 screenPoint) = 0;
    virtual bool BringsPauseButtonBack() const = 0;

    /// What the level has under the point on these layers, or null.
    static Object* HitAt(Vec2 screenPoint, LayerMask mask);

private:
    bool isLock = false;
    bool wasReplayShown = false;
};

} // namespace game
