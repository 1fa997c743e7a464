/*
 * Show activates the bubble and Pop grows it and starts HideLater, which waits, shrinks it and
 * closes it. OnDisable goes back through Init, so the next pop starts collapsed however the last
 * one ended.
 */
#include "screens/widgets/pop_up_info_text.h"

#include "engine/ui/canvas.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"

namespace game {

PopUpInfoText::PopUpInfoText(std::string text, Anchor side) {
    constexpr float kGap = 24;
    const Vec2 onParent = AnchorFraction(side);
    // The pivot is the point opposite the anchor: for Right, {1, 0.5} gives {0, 0.5}, so the
    // bubble's left edge faces the parent, 24 away.
    const Vec2 tip = 1.0f - onParent;
    // Over its neighbours and the tab bar, under any popup.
    object.Add<Canvas>(static_cast<int>(ScreenLayer::TabBar) * kSortOrdersPerLayer + 1);
    Rect().SetAnchors(onParent, onParent).SetPivot(tip).Sized(380, 96).At((onParent - tip) * kGap);

    // Half the diagonal of a turned square of 40 is about 28, enough to cross the gap.
    AddChild<Box>(this, "tail", palette::kInk, 6).Sized(40, 40).Turned(45).rect.SetAnchors(tip, tip);
    AddChild<Box>(this, "bubble", palette::kInk, 32).Stretch();
    label = AddCaption(this, "label", std::move(text), 40, kWhite).Stretch({22, 6});
    isAutoSetSortingLayer = false;
    object.SetActive(false);
}

void PopUpInfoText::Init() {
    isUp = false;
    StopAllRoutines();
    KillTweens(object);
    // An axis that isn't to grow starts at full scale: ScaleX begins with a width of 0 and its
    // full height, ScaleFull with both at 0.
    object.SetLocalScale(
        {typeScale == TypeScale::ScaleY ? scale : 0, typeScale == TypeScale::ScaleX ? scale : 0, scale});
}

void PopUpInfoText::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Pop();
}

void PopUpInfoText::Pop() {
    // Further taps while it is up neither restart the growth nor lengthen its stay.
    if (isUp) return;
    Init();
    isUp = true;
    Sequence(object)
        .Append(TweenScale(object, scale * 1.1f, timeScale))
        .Append(TweenScale(object, scale, timeScale * 0.125f))
        .Unscaled();
    StartRoutine(HideLater());
}

Routine PopUpInfoText::HideLater() {
    // Counted from the pop, so the default second includes the 0.225 seconds of growing.
    co_await UnscaledSeconds(timeHide);
    co_await TweenScale(object, 0, timeScale).Unscaled();
    OnBackPressed();
}

void PopUpInfoText::OnDisable() {
    // Its screen may close under it, which ends the routine that would have hidden it.
    Init();
}

} // namespace game
