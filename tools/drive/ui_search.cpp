/*
 * Finds items on the screen by caption or partial path, and clicks a button once it has come to
 * rest. Searches run through the InspectUi list from its end, so the foremost of several matches
 * wins. Click looks its button up anew at each check and compares it with the sighting before. If
 * time runs out, the last sighting decides which reason the error gives, along with a description
 * of the screen.
 */
#include "drive/ui_search.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "drive/game_view.h"

namespace game {
namespace {

/// Pixels a frame; a button that moves faster is still sliding in.
constexpr float kRestingSpeed = 1.5f;

/// Takes the last level off a path.
std::string_view TakeLast(std::string_view& path) {
    // "a/b/c" gives "c" and leaves "a/b". Without a slash, rfind gives npos, and npos + 1 wraps to
    // 0, so the whole text is returned and the path becomes empty.
    const size_t slash = path.rfind('/');
    const std::string_view last = path.substr(slash + 1);
    path = path.substr(0, slash == path.npos ? 0 : slash);
    return last;
}

// Matches the whole caption, or a path from which upper levels may be left out. "Popup/close" fits
// "Root/Popup/Panel/close", as Panel is skipped, but not "Root/close". The last level has to be
// equal.
bool IsNamed(const UiItem& item, std::string_view name) {
    if (item.text == name) return true;
    std::string_view path = item.path;
    if (TakeLast(path) != TakeLast(name)) return false;
    while (!name.empty()) {
        const std::string_view wanted = TakeLast(name);
        // Climbs until the wanted level turns up. Taking the nearest one loses no match, since it
        // leaves the most levels for the rest of the name.
        do {
            if (path.empty()) return false;
        } while (TakeLast(path) != wanted);
    }
    return true;
}

// Says nothing of whether the button is enabled, so that Click can find a disabled one and report
// it as such.
bool IsInReach(const UiItem& item) {
    return item.button && item.reachable;
}

std::optional<UiItem> FindForemost(const std::function<bool(const UiItem&)>& matches) {
    const std::vector<UiItem> items = InspectUi();
    const auto foremost = std::find_if(items.rbegin(), items.rend(), matches);
    // Returned as a copy, since the list ends with this call.
    if (foremost != items.rend()) return *foremost;
    return std::nullopt;
}

} // namespace

std::optional<UiItem> FindItem(std::string_view name) {
    return FindForemost([name](const UiItem& item) { return IsNamed(item, name); });
}

std::optional<UiItem> FindButton(std::string_view name) {
    return FindForemost([name](const UiItem& item) { return IsInReach(item) && IsNamed(item, name); });
}

UiItem Click(Driver& driver, std::string_view name, double timeoutSeconds) {
    std::optional<UiItem> button;
    const auto isReady = [&] {
        // Stores the new sighting and hands back the one before, so the first check cannot
        // succeed. A button that goes from x 100 to 101 between checks counts as resting, and one
        // that goes to 102 does not.
        const std::optional<UiItem> before = std::exchange(button, FindButton(name));
        return before && button && button->enabled &&
               glm::distance(before->center, button->center) < kRestingSpeed;
    };
    if (!driver.WaitUntil(isReady, timeoutSeconds)) {
        // `button` still holds the last check's sighting. If it is empty, FindItem searches
        // without asking for a button in reach, which tells a covered or plain item from one that
        // is not there.
        const char* fault = button
                                ? (button->enabled ? "keeps moving" : "is disabled")
                                : (FindItem(name) ? "is visible but no button in reach" : "is not visible");
        throw DriverError(fmt::format("'{}' {}; {}", name, fault, DescribeScreen()));
    }
    driver.Tap(button->center);
    return *button;
}

std::string DescribeScreen() {
    std::vector<std::string> buttons;
    for (const UiItem& item : InspectUi()) {
        if (!IsInReach(item)) continue;
        // TakeLast shortens the view that it is given, so it works on a copy and the item keeps
        // its path.
        std::string_view path = item.path;
        buttons.emplace_back(TakeLast(path));
        if (!item.text.empty()) buttons.back() += " '" + item.text + "'";
    }
    return fmt::format("screens: {}; buttons in reach: {}", fmt::join(ShownScreenNames(), ", "),
                       fmt::join(buttons, ", "));
}

} // namespace game
