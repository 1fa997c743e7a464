#pragma once

#include "puzzle/progress/timer.h"

namespace game {

/// A hex-sort level's clock. It has a length of its own, gains less from a time bonus, and books only the
/// time of a win.
class DCHexSortTimer : public puzzle::Timer {
public:
    explicit DCHexSortTimer(float duration);

private:
    float ConfiguredDuration() const override;
    void LevelReviveHandler() override { Rewind(); }
    void SetElapseTime(LevelResult result) override;
};

} // namespace game
