#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace game {

/// The tool that flies in and drills a new hole in the holding row. Spawn it at the hole; it goes back to its
/// pool by itself.
class Screwdrivers : public Component {
public:
    Screwdrivers();

    /// Plays it from the side of the row that the hole is on.
    void SetOut(bool isLeft);
    void Spin();

private:
    /// Its origin is the tip of the bit.
    Object& screwdriver;
    Object& xRote;
    Object& fxDust;
    /// -1 on the left, 1 on the right.
    float side = 1;
};

} // namespace game
