#pragma once

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace game {

/// A marker in the world that faces the game camera, plays its "appear" clip each time it is shown and
/// hides itself after `duration` seconds of game time.
class Indicator : public Component {
public:
    /// How long the sequence of ShowFor lasts, whatever it is asked for: three plays of 1.167 s.
    static constexpr float kShowForSeconds = 3 * 1.167f;

    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    /// Plays "appear" three times over 3.501 s and then hides; the time asked for does not change that.
    void ShowFor(float time);
    void RunAnimation();

    float duration = 2;
    /// Plays the "appear" clip; the animator on the object when left empty.
    Ref<Animator> animation;
    /// Faced every frame; the game manager's camera when left empty.
    Ref<Object> mainCamera;

private:
    Routine ShowSequence();

    double timeStart = -1;
};

} // namespace game
