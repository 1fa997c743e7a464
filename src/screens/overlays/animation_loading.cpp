/*
 * Moves the loading cover in and out. While isShowtime is set the entrance is running and a
 * request to lift is only noted in isAutoOut, to be honoured when the entrance ends; at other
 * times SetAnimation acts at once.
 */
#include "screens/overlays/animation_loading.h"

#include "core/events/event_broker.h"
#include "engine/ui/box.h"
#include "engine/ui/ui_tweens.h"
#include "screens/kit/palette.h"

namespace game {

AnimationLoading::AnimationLoading() {
    imgBg = AddChild<Box>(this, "imgBg").SetGradient(Color::Hex(0x7FD4FF), palette::kNeutral).Stretch(-4);
    imgBg->Blocking();
    imgLogo = AddChild<Image>(this, "imgLogo", "brand/logo").At(0, 60).Sized(800, 480);
    object.SetActive(false);
}

void AnimationLoading::SetAnimation(bool isLoading) {
    if (isShowtime) {
        // Asking to cover again takes back an earlier request to lift: another load has begun.
        isAutoOut = !isLoading;
    } else if (isLoading) {
        MoveIn();
    } else {
        MoveOut();
    }
}

void AnimationLoading::StopMoving() {
    KillTweens(imgLogo->object);
    KillTweens(imgBg->object);
}

void AnimationLoading::MoveIn() {
    Object& logo = imgLogo->object;
    object.SetActive(true);
    isShowtime = true;
    isAutoOut = false;
    // A lift that is still fading would otherwise keep working against the new entrance and could
    // switch the cover off at its end.
    StopMoving();
    imgBg->SetColor(colorFadeBg);
    imgLogo->SetColor(colorFadeImg);
    logo.SetLocalScale(0).SetLocalAngle(90); // The logo comes in with a quarter turn.

    const auto turnTo = [&logo](float degrees, float seconds) {
        return TweenLocalRotate(logo, {0, 0, degrees}, seconds);
    };
    // The joined tweens run beside the first turn, so the entrance takes 0.66 + 0.12 + 0.1 + 0.08
    // + 0.06 = 1.02 seconds, plus timeWait. Unscaled keeps it going when game time is paused.
    Sequence(this)
        .Append(turnTo(0, 0.66f))
        .Join(TweenColor(*imgLogo, kWhite, 0.66f))
        .Join(TweenScale(logo, 1, 0.56f))
        .Append(turnTo(10, 0.12f))
        .Append(turnTo(-6, 0.1f))
        .Append(turnTo(4, 0.08f))
        .Append(turnTo(0, 0.06f))
        .Wait(timeWait)
        .Unscaled()
        .OnComplete([this] {
            isShowtime = false;
            if (isAutoOut) MoveOut();
        });
}

void AnimationLoading::MoveOut() {
    StopMoving();
    TweenFade(*imgBg, 0, timebgFade).Unscaled();
    TweenScale(imgLogo->object, scaleFactor, 1).Unscaled();
    // This fade outlasts the background's 0.35 seconds by default, so its end closes the cover.
    // The logo's one-second growth is not waited for.
    TweenFade(*imgLogo, 0, 0.4f).Unscaled().OnComplete([this] {
        // First, so that a listener may cover the screen again.
        object.SetActive(false);
        EventBroker::Instance()->EmitFishingLoadingAnimation();
    });
}

} // namespace game
