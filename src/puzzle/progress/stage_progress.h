#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A mark for each level of the stage, lit up to the one being played.
class StageProgress : public Placed<StageProgress> {
public:
    StageProgress();

    /// Makes the marks of the current stage.
    void Init();
    void UpdateProgress();

private:
    Ref<Rect> bg;
    /// The first child of each is its light.
    std::vector<Ref<Rect>> mileStones;
};

} // namespace game
