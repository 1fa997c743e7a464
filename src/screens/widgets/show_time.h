#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// Keeps a label showing a prefix and the time left until the next daily reward.
class ShowTime : public Component {
public:
    /// The label's own countdown does the counting; it lives no longer than this, on this object or below.
    explicit ShowTime(Label& txtTime);

    /// The label is shown only if `show` is set. It counts to `untilUtc`, or else to each midnight UTC.
    void Init(std::string prefix, bool show, std::optional<DateTime> untilUtc = {});

private:
    TimeSpan TimeLeft() const;
    /// Empty until the first Init that shows it.
    std::string Format(TimeSpan left) const;

    Ref<Label> txtTime;
    Ref<Countdown> countdown;
    std::string strBonus;
    std::optional<DateTime> until;
    bool isShowTime = false;
};

} // namespace game
