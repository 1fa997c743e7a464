#pragma once

// Endless loops on unscaled time that draw the eye to an offer.

#include "core/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Makes a heart beat: one large swell, then smaller bounces and a rest.
class LifeOfferButtonAnimation final : public Component {
public:
    explicit LifeOfferButtonAnimation(Rect& rectLive) : rectLive(rectLive) {}

    void ResetAnimation() {}

    float scaleMax = 1.14f;
    float scaleFristBot = 0.94f;
    float scaleFristTop = 1.05f;
    float scaleSecondBot = 0.98f;
    float scaleSecondTop = 1.02f;
    float scaleThirdBot = 0.99f;
    float timeAll = 1.6f; // seconds

private:
    void OnStart() override;

    Rect& rectLive;
};

/// Rocks a sign to and fro, and makes what is behind it swell and blush.
class NoadsButtonAnimation final : public Component {
public:
    NoadsButtonAnimation(Image& bg, Image& text) : bg(bg), text(text) {}

    void ResetTransform();

private:
    void OnStart() override;

    Image& bg;
    Image& text;
    Vec3 bgDefaultScale{1};
    Vec3 textDefaultScale{1};
    Quat textDefaultRotation = kNoRotation;
};

} // namespace game
