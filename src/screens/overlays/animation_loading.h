#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The cover that hides a level while it loads or starts. It raises OnFinishLoadingAnimation each time it
/// has lifted, and is inactive in between.
class AnimationLoading : public Component {
public:
    AnimationLoading();

    /// A cover that is still moving in finishes that before it lifts.
    void SetAnimation(bool isLoading);

    Color colorFadeImg = kWhite.WithAlpha(0);
    Color colorFadeBg = kWhite;
    float timeWait = 0.05f;   // seconds
    float timebgFade = 0.35f; // seconds
    float scaleFactor = 1.6f;

private:
    void MoveIn();
    void MoveOut();
    void StopMoving();

    Ref<Box> imgBg;
    Ref<Image> imgLogo;
    bool isShowtime = false;
    bool isAutoOut = false;
};

} // namespace game
