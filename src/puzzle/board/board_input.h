#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

enum class Booster;

/// What the tap handlers of all boards have in common.
class BoardInput : public Component, public PointerHandler {
public:
    void OnDestroy() override;

protected:
    BoardInput();

    /// Whether the board may be touched. A touch on a level that waits in the lobby state begins play.
    static bool EnterPlay();
    /// The frontmost screw, hole, cover or lock under a pixel, or thing on one of `moreLayers`; or null.
    static Object* ObjectAt(Vec2 screenPoint, LayerMask moreLayers = 0);
    /// Whether a sequential move has begun and not yet ended.
    static bool IsMoveRunning();
    /// Opens the popup of a booster that takes this cover off its hole; by default that of the game mode.
    static void OfferHole(Object& cover);
    static void OfferHole(Object& cover, Booster booster);
    void PlayTouchFX(Vec2 screenPoint);

private:
    Ref<ParticleEmitter> FXTouch;
};

} // namespace game
