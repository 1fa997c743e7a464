#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/tween/ease.h"

namespace engine {
class Rect;
class ScrollView;
} // namespace engine

namespace game {

/// Odd jobs with dates, texts and lists on the screen.
class MiscHelper {
public:
    /// The day of the date's own week, which runs from Monday to Sunday. The time of day is kept.
    static DateTime GetDayOfTheWeek(DateTime date, Weekday weekday);
    /// "01d:01h", "01h:01m" or "02:05".
    static std::string DoubleToTimer(double seconds);
    static double TotalSecond(DateTime first, DateTime second) { return (first - second).TotalSeconds(); }

    /// "RRGGBBAA".
    static std::string ColorToHex(Color color);
    /// Reads lines of the form {key:value}. Throws std::invalid_argument for a missing value or a repeated
    /// key.
    static std::map<std::string, std::string> GetResource(std::string_view text);

    /// Brings an item as near the middle of the view as the content allows; at once if `seconds` is below 0.
    static void ScrollTo(ScrollView& view, const Rect& target, float seconds, Ease ease = Ease::OutQuad);
};

} // namespace game
