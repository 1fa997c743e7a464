#include "screens/widgets/show_time.h"

#include "core/util/helper.h"
#include "engine/ui/label.h"

namespace game {

ShowTime::ShowTime(Label& txtTime) : txtTime(txtTime) {}

void ShowTime::Init(std::string prefix, bool show) {
    txtTime->object.SetActive(show);
    strBonus = std::move(prefix);
    isShowTime = show;
    OnUpdate();
}

void ShowTime::OnUpdate() {
    if (!isShowTime) return;
    const DateTime now = Clock::UtcNow();
    const TimeSpan left = now.Date().AddDays(1) - now;
    txtTime->SetText(strBonus + Helper::FormatTime(left.Hours(), left.Minutes(), left.Seconds(), false));
}

} // namespace game
