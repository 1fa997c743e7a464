#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace game {

/// Moves a hand through a list of points, over and over, while its object is active.
class TutHand : public Component {
public:
    /// Their places are read once, at the first run.
    std::vector<Ref<Object>> listTransPoint;
    Ref<Object> transHands;
    float speedModifier = 1;

private:
    void OnEnable() override { StartRoutine(Run()); }
    void OnDisable() override { tween.Rewind(); }
    Routine Run();

    std::vector<Vec3> paths;
    Tween tween;
};

} // namespace game
