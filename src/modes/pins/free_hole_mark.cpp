/*
 * Shows a pulsing ring on a hole in each frame in which a pin is lifted and the hole could take
 * it. Both are asked anew in OnUpdate, so no event has to switch the ring off.
 */
#include "modes/pins/free_hole_mark.h"

#include <cmath>

#include "modes/pins/hole_2d_warning.h"
#include "modes/pins/touch_bolt_interactor.h"
#include "puzzle/look/flat_looks.h"

namespace game {

FreeHoleMark::FreeHoleMark(TouchBoltInteractor& input)
    : input(input), ring(AddPicture(object, "Mark", "board/ring", 0.28f, {0, 0, -0.6f}).object) {
    ring.SetActive(false);
}

void FreeHoleMark::OnUpdate() {
    ring.SetActive(input && input->CurrentBolt() && Hole2DWarning::CheckHole(object.Position()));
    if (ring.IsActive())
        ring.SetLocalScale(1 + 0.07f * static_cast<float>(std::sin(7 * Time::UnscaledElapsed())));
}

} // namespace game
