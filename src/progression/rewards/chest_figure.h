#pragma once

#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace engine {
class Animator;
}

namespace game {

/// A chest that hops ("idle"), strains and bursts open ("open", which fires an event as the lid flies up) and
/// then rests ("open2" or "idle_open"). Its skins are named after the pictures in art/chests.
class ChestFigure : public Placed<ChestFigure> {
public:
    /// Seconds into "open" at which the lid flies up.
    static constexpr float kBurstTime = 0.6f;

    ChestFigure();

    Animator& animator;

private:
    void SetOpen(bool open);

    Image& body;
    std::string skinName;
};

} // namespace game
