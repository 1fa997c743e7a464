#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Three stars in an arch, which light from left to right.
class StarsLevel : public Placed<StarsLevel> {
public:
    StarsLevel();

    /// One after another, each with its chime.
    void Init(int starCount);
    /// At once, and in silence.
    void InitMute(int starCount);

private:
    std::vector<Ref<Image>> stars;
};

} // namespace game
