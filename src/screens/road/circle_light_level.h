#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The two rings that spread from the current level's node.
class CircleLightLevel : public Placed<CircleLightLevel> {
public:
    CircleLightLevel();

    void Init(int levelShow, bool isStartAnim);
    void FadeCircle(bool isShow);

private:
    void OnStart() override;
    void Pulse(Box& circle, float delay);

    Group& canvasGroup;
    Box& circleOut;
    Box& circleIn;
};

} // namespace game
