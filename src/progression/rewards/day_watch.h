#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace game {

/// For a screen that shows one day's state and may be left open: calls back when the date changes.
class DayWatch : public Component {
public:
    /// `now` is Clock::Now or Clock::UtcNow, whichever the feature counts its days by.
    DayWatch(DateTime (*now)(), std::function<void()> onNewDay) : now(now), onNewDay(std::move(onNewDay)) {}

private:
    void OnEnable() override { day = now().Date(); }
    void OnUpdate() override {
        const DateTime today = now().Date();
        if (std::exchange(day, today) != today) onNewDay();
    }

    DateTime (*now)();
    std::function<void()> onNewDay;
    DateTime day;
};

} // namespace game
