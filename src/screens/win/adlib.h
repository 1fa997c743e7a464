#pragma once

#include "engine/scene/object.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class Confetti;

/// The word of praise, with confetti, that pops up over a level as it is won.
class Adlib : public Component {
public:
    enum AdlibConstant { AWESOME, GOODJOB, INCREDIBLE, NICE, PERFECT, WELLDONE, WONDERFUL };

    Adlib();

    /// Shows the praise of that AdlibConstant for `duration` seconds of real time.
    void Play(int adlib, float duration);

private:
    Ref<Ribbon> img;
    Ref<Confetti> confetti;
};

} // namespace game
