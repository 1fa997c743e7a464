#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A heart with the number of lives, beside the time to the next one or the unlimited time that is left.
class LivesBadge : public Placed<LivesBadge> {
public:
    /// `rightMargin` is kept free of text, for a button on that end.
    explicit LivesBadge(float rightMargin = 20);

    void Init();
    static void LogEventMoreLive();

private:
    void OnEnable() override { Init(); }
    void OnUpdate() override { Init(); }

    Ref<Label> txtLives;
    Ref<Label> txtTimes;
    Ref<Object> heart;
    Ref<Object> immortal;
};

} // namespace game
