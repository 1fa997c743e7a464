/*
 * Each component builds one tween sequence in OnStart and hands it to Ambient::Loop on unscaled
 * time, so it keeps moving when game time is slowed or stopped. The heart's loop only scales; the
 * sign's loop alternates rocking with a swell of both images.
 */
#include "services/offers/offer_animations.h"

#include "engine/animation/ambient.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace game {
namespace {

// Starts and ends at zero rotation, so another step or a repeat can follow without a jump. The
// middle swing covers 8 degrees against 4 for the outer ones; the whole takes 0.666 + 1.222 +
// 0.666 = 2.554 seconds.
void AppendRocking(Sequence loop, Object& sign) {
    loop.Append(TweenLocalRotate(sign, {0, 0, -4}, 0.666f).SetEase(Ease::OutSine))
        .Append(TweenLocalRotate(sign, {0, 0, 4}, 1.222f).SetEase(Ease::InOutSine))
        .Append(TweenLocalRotate(sign, {0, 0, 0}, 0.666f).SetEase(Ease::InSine));
}

} // namespace

void LifeOfferButtonAnimation::OnStart() {
    // Each share is a part of `timeAll`. They add up to 0.76, and the rest adds 0.27, so at 1.6
    // seconds a beat lasts 1.648. The values are read here once; later changes to the fields do
    // not reach the running loop.
    const std::pair<float, float> scaleAndShare[] = {{scaleMax, 0.25f},
                                                     {scaleFristBot, 0.175f},
                                                     {scaleFristTop, 0.075f},
                                                     {scaleSecondBot, 0.05f},
                                                     {scaleSecondTop, 0.05f},
                                                     {scaleThirdBot, 0.06f},
                                                     {1, 0.1f}};
    const Sequence loop(this);
    for (const auto& [scale, share] : scaleAndShare)
        loop.Append(TweenScale(rectLive.object, scale, share * timeAll));
    Ambient::Loop(loop.Wait(0.27f * timeAll)).Unscaled();
}

void NoadsButtonAnimation::OnStart() {
    // Must be read before the tweens start to change them, since ResetTransform puts these values
    // back.
    bgDefaultScale = bg.object.LocalScale();
    textDefaultScale = text.object.LocalScale();
    textDefaultRotation = text.object.LocalRotation();

    const Sequence loop(this);
    // The appended tween waits for the steps before it; the two joined ones run beside it, so size
    // and tint change together.
    const auto appendSwell = [&](float bgScale, float textScale, Color tint, float seconds, Ease ease) {
        loop.Append(TweenScale(bg.object, bgScale, seconds).SetEase(ease))
            .Join(TweenScale(text.object, textScale, seconds).SetEase(ease))
            .Join(TweenColor(bg, tint, seconds).SetEase(ease));
    };
    AppendRocking(loop, text.object);
    appendSwell(1.08f, 1.1f, {1, 0.6f, 0.6f, 1}, 1, Ease::OutSine);
    appendSwell(1, 1, kWhite, 0.66f, Ease::InSine);
    AppendRocking(loop, text.object);
    Ambient::Loop(loop).Unscaled();
}

// Until OnStart has run, this writes the fields' initial values.
void NoadsButtonAnimation::ResetTransform() {
    bg.object.SetLocalScale(bgDefaultScale);
    text.object.SetLocalScale(textDefaultScale).SetLocalRotation(textDefaultRotation);
}

} // namespace game
