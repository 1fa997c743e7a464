#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class Countdown;

/// Keeps a label showing a prefix and the time left until the next daily reward.
class ShowTime : public Component {
public:
    explicit ShowTime(Label& txtTime);

    /// The label is shown only if `show` is set. It counts to `untilUtc`, or else to each midnight UTC.
    void Init(std::string prefix, bool show, std::optional<DateTime> untilUtc = {});

private:
    TimeSpan TimeLeft() const;

    Ref<Label> txtTime;
    Ref<Countdown> countdown;
    std::string strBonus;
    std::optional<DateTime> until;
};

} // namespace game
