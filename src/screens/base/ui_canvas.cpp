/*
 * Keeps a screen's shown, closing and locked states and switches its input by the last two. A
 * close runs from OnBackPressed through the popup's animation, if there is one, to Show(false),
 * which deactivates or destroys the object; a Show that arrives in between cancels the animation.
 * ShownScreens finds the open screens by walking the layers' tree.
 */
#include "screens/base/ui_canvas.h"

#include "core/sound/sound_manager.h"
#include "screens/base/animation_ui_popup.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"

namespace game {

UICanvas::UICanvas() : inputGroup(object.GetOrAdd<Group>()) {}

Rect& UICanvas::Rect() const {
    return inputGroup->rect;
}

void UICanvas::Show(bool isShown, bool) {
    if (isClosing) {
        animationPopup->CancelClose();
        SetClosing(false);
        // A screen that is shown again must accept a new choice, so a lock taken before the close
        // goes as well.
        SetInputLocked(false);
    }
    if (isShown && isAutoSetSortingLayer) object.MoveToFront();
    // The state changes before the callbacks and SetActive run, so that a nested Show or an
    // OnDisable sees the new value.
    if (std::exchange(isShow, isShown) == isShown) return;

    // The callbacks are copied, because one may replace itself.
    if (isShown) {
        object.SetActive(true);
        if (const auto opened = ActionOpen) opened();
        return;
    }
    SetInputLocked(false);
    if (const auto closed = ActionClose) closed();
    if (isShow) return; // The callback has shown it again.
    // Destroying takes both flags: with `isDisableWhenClosed` left at true, `isDestroyWhenClosed`
    // has no effect.
    if (!isDisableWhenClosed && isDestroyWhenClosed) {
        object.Destroy();
    } else {
        object.SetActive(false);
    }
}

void UICanvas::OnBackPressed(std::function<void()> back) {
    if (isClosing) return;
    const auto finish = [this, back = std::move(back)] {
        // Cleared first, or Show would take this for a close to be cancelled and give the board
        // its open size back.
        SetClosing(false);
        Show(false, true);
        if (back) back();
    };
    if (!animationPopup || !isShow) return finish();
    // Must come before AnimationClose, which calls `finish` at once when there is no board; set
    // afterwards, the flag would stay on and block later closes.
    SetClosing(true);
    animationPopup->AnimationClose(0.5f, finish);
}

void UICanvas::SetInputLocked(bool locked) {
    isLocked = locked;
    // Both causes count, so lifting the lock during a close leaves the input off.
    inputGroup->SetInteractable(!IsInputLocked());
}

void UICanvas::SetClosing(bool closing) {
    isClosing = closing;
    inputGroup->SetInteractable(!IsInputLocked());
}

Panel& UICanvas::BuildPopup(std::string title, Vec2 size) {
    AddDimmer(this);
    Panel& panel = AddChild<Panel>(this, "board", std::move(title)).Sized(size).At(0, -30);
    animationPopup = object.Add<AnimationUIPopup>();
    animationPopup->boardPopup = panel.object;
    return panel;
}

Rect& UICanvas::BuildPage(std::string title, Color color) {
    constexpr float kTitleHeight = 130;
    AddChild<Box>(this, "backdrop")
        .SetGradient(color.Lighter(0.18f), color.Darker(0.3f))
        .Stretch(-200)
        .Blocking();
    Box& header = AddChild<Box>(this, "header", palette::kInk.WithAlpha(0.3f));
    header.Pin(Anchor::Top).StretchX().Tall(kTopBarHeight + kTitleHeight);
    AddHeading(header, "txtTitle", std::move(title), 80).Pin(Anchor::Bottom, {0, 18}).Sized(720, 116);
    return AddChild(this, "body").Stretch({0, kTopBarHeight + kTitleHeight, 0, kTabBarHeight});
}

void UICanvas::CloseOnClick(Button& button) {
    backButton = button;
    button.onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        OnBackPressed();
    });
}

namespace {

/// Leaves the hidden screens unvisited: they are nearly all of the tree.
void CollectShown(const Object& object, std::vector<UICanvas*>& shown) {
    if (!object.IsActiveInTree()) return;
    // A screen is added before those nested in it, and siblings follow in tree order; this gives
    // the back to front order that BackKey walks from its end.
    if (UICanvas* screen = object.Get<UICanvas>(); screen && screen->IsShow()) shown.push_back(screen);
    for (const Object* child : object.Children()) CollectShown(*child, shown);
}

} // namespace

std::vector<UICanvas*> ShownScreens() {
    std::vector<UICanvas*> shown;
    // The layers share one parent, so the parent of any of them reaches them all.
    CollectShown(*LayerRoot(ScreenLayer::Hud).Parent(), shown);
    return shown;
}

bool IsOnLayer(const UICanvas& screen, ScreenLayer layer) {
    return screen.object.IsInside(LayerRoot(layer));
}

} // namespace game
