#include "screens/widgets/show_time.h"

#include "core/util/helper.h"
#include "engine/ui/label.h"

namespace game {

ShowTime::ShowTime(Label& txtTime) : txtTime(txtTime) {}

void ShowTime::Init(std::string prefix, bool show, std::optional<DateTime> untilUtc) {
    txtTime->object.SetActive(show);
    strBonus = std::move(prefix);
    isShowTime = show;
    until = untilUtc;
    OnUpdate();
}

void ShowTime::OnUpdate() {
    if (!isShowTime) return;
    const DateTime now = Clock::UtcNow();
    const TimeSpan left = std::max(until.value_or(now.Date().AddDays(1)) - now, TimeSpan());
    const int hours = static_cast<int>(left.TotalHours());
    txtTime->SetText(strBonus + Helper::FormatTime(hours, left.Minutes(), left.Seconds(), false));
}

} // namespace game
