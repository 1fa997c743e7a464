#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class AnimationUIPopup;

/// The base of every screen. A subclass lays itself out in its constructor, on an inactive object that
/// fills the view, and binds its buttons in OnCreate.
class UICanvas : public Component {
public:
    /// Showing a shown screen brings it to the front and cancels a close under way.
    virtual void Show(bool isShown, bool isHideMain = true);
    /// Plays the closing animation, hides the screen, then runs `back`. While it closes the screen takes
    /// no input, and further requests are dropped.
    virtual void OnBackPressed(std::function<void()> back = {});

    bool IsShow() const { return isShow; }
    bool IsClosing() const { return isClosing; }
    engine::Rect& Rect() const;

    /// For a screen whose first accepted choice rules out the others. Hiding the screen unlocks it.
    void SetInputLocked(bool locked);
    bool IsInputLocked() const { return isLocked || isClosing; }

    /// Each runs at every change from hidden to shown, or back, until it is replaced.
    std::function<void()> ActionOpen;
    std::function<void()> ActionClose;

    /// What Escape presses, while a tap could reach it.
    Ref<Button> backButton;

protected:
    UICanvas();

    /// The usual popup: a dimmer, and a panel that grows from the middle. Returns the panel.
    Panel& BuildPopup(std::string title, Vec2 size);
    /// The usual full screen: an opaque backdrop in this colour and a title below the currency bar.
    /// Returns the area between the title and the tab bar.
    engine::Rect& BuildPage(std::string title, Color color);
    /// Makes the button play the click and close the screen, and makes it the `backButton`.
    void CloseOnClick(Button& button);

    bool isDestroyWhenClosed = false;
    bool isDisableWhenClosed = true;
    bool isAutoSetSortingLayer = true;
    bool isShow = false;
    Ref<AnimationUIPopup> animationPopup;

private:
    void SetClosing(bool closing);

    Ref<Group> inputGroup;
    bool isClosing = false;
    bool isLocked = false;
};

/// The screens that are shown, back to front.
std::vector<UICanvas*> ShownScreens();
bool IsOnLayer(const UICanvas& screen, ScreenLayer layer);

} // namespace game
