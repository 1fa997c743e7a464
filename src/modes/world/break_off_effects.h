#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace game {

/// Winds up, strikes the point where its object stands and leaves, each time it is spawned; paused or not.
class Hammer : public Component {
public:
    static constexpr float kSecondsToStrike = 0.75f;

    Hammer();
    void OnEnable() override;

    void Break();
    /// Flies out of the view and goes back to the pool.
    void SetOut();

private:
    Object& hammer;
    /// Swings about its own x axis, which points into the board.
    Object& rotate;
};

/// The shards of a broken bar.
class BreakShape : public Component {
public:
    BreakShape();

    /// Throws them, in this colour.
    void BrakeShape(Color color);

private:
    std::vector<Ref<Object>> pieces;
};

} // namespace game
