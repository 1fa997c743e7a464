#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The win screen's bar toward the next kind of screw.
class NewFeatureShow : public Placed<NewFeatureShow> {
public:
    NewFeatureShow();

    /// With the level just won. The win that fills the bar has the next level introduce the screw.
    void Init(int level);

private:
    Ref<Label> txtHeading;
    Ref<Box> imgFill;
    Ref<Label> txtProgress;
    Ref<Image> imgScrewFeature;
};

} // namespace game
