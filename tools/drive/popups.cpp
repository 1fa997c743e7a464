/*
 * Gets past popups by looking for the front one again and again until none has come for three
 * seconds. Each round finds it afresh among the shown screens, then either hides it directly or
 * taps one of its buttons. Both ways share one wait, which counts the rounds and throws when there
 * are too many.
 */
#include "drive/popups.h"

#include "drive/game_view.h"
#include "drive/ui_search.h"
#include "engine/ui/button.h"
#include "screens/base/screen_layers.h"
#include "screens/base/ui_canvas.h"

namespace game {
namespace {

/// Seconds after which no more popups are expected.
constexpr double kQuietSeconds = 3;

// Screens outside the popup layer are dropped first, so null means that no popup is shown.
// AwaitPopup uses the pointer as its condition.
UICanvas* FrontPopup() {
    std::vector<UICanvas*> shown = ShownScreens();
    std::erase_if(shown,
                  [](UICanvas* screen) { return !screen->object.IsInside(LayerRoot(ScreenLayer::Popups)); });
    return shown.empty() ? nullptr : shown.back();
}

// Buttons are looked up again by name through FindButton, which leaves out those that cannot be
// reached. The popup's own back button comes first, then the others from last to first.
std::optional<UiItem> WayOutOf(const UICanvas& popup) {
    const auto find = [&](const Button& button) {
        return FindButton(popup.object.name + "/" + button.object.name);
    };
    if (popup.backButton) {
        if (const auto back = find(*popup.backButton)) return back;
    }
    const std::vector<Button*> buttons = popup.object.GetAllInChildren<Button>();
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        if (const auto item = find(**button); item && item->enabled) return item;
    }
    return std::nullopt;
}

/// False once no more come. `handled` counts the calls.
bool AwaitPopup(Driver& driver, int& handled) {
    constexpr int kMostPopups = 100;
    // The count goes up before the test, so 100 calls pass and the 101st throws.
    if (++handled > kMostPopups) throw DriverError("the popups do not end; " + DescribeScreen());
    return driver.WaitUntil(FrontPopup, kQuietSeconds);
}

} // namespace

void HidePopups(Driver& driver, std::string_view untilClass) {
    for (int handled = 0; AwaitPopup(driver, handled) && ShownScreenNames().back() != untilClass;)
        FrontPopup()->Show(false, true);
}

void AnswerPopups(Driver& driver) {
    for (int handled = 0; AwaitPopup(driver, handled);) {
        driver.Wait(0.5);
        const UICanvas* popup = FrontPopup();
        // The popup may have gone during the half second, so it is asked for again and may be
        // null. Without a popup or a button the round ends with no tap.
        if (const auto button = popup ? WayOutOf(*popup) : std::nullopt) driver.Tap(button->center);
    }
}

} // namespace game
