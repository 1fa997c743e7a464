/*
 * Covers the screen with a dimmer, a turning gear and a heading until the wait ends. Show arms a
 * timer, and both ways out, the caller's Hide and the time-out, go through Hide, which also
 * cancels that timer.
 */
#include "screens/overlays/waiting_canvas.h"

#include "screens/kit/kit.h"
#include "screens/overlays/overlay_root.h"

namespace game {

WaitingCanvas::WaitingCanvas() {
    MoveToOverlayLayer(object);
    AddDimmer(this);
    spinner = AddChild<Image>(this, "spinner", "glyphs/gear").Colored(palette::kGold).Sized(200, 200).object;
    text = AddHeading(this, "text", "", 56).At(0, -190).Sized(900, 100);
}

void WaitingCanvas::OnCreate() {
    Singleton::OnCreate();
    if (isDestroy) return;
    Init();
    if (!isShow) Hide();
}

void WaitingCanvas::OnUpdate() {
    constexpr float kDegreesPerSecond = -180;
    spinner->SetLocalAngle(spinner->LocalAngle() + kDegreesPerSecond * Time::UnscaledDelta());
}

void WaitingCanvas::Show(std::string txt, std::function<void()> timeoutAction, float timeout) {
    isShow = true;
    // A Show during a running wait starts the wait anew, and the earlier time-out action is
    // dropped with its timer.
    timeOutDisposable.Cancel();
    text->SetText(std::move(txt));
    object.SetActive(true);
    timeOutDisposable = AfterUnscaled(timeout, [this, timeoutAction = std::move(timeoutAction)] {
        Hide();
        if (timeoutAction) timeoutAction();
    });
}

void WaitingCanvas::Hide() {
    if (!IsAlive()) return;
    object.SetActive(false);
    isShow = false;
    timeOutDisposable.Cancel();
}

} // namespace game
