#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "puzzle/boosters/booster.h"

namespace game {

/// Performs each booster whose use is announced. It asks neither about the stock nor whether the board has a
/// use for it.
class BoosterController : public Component {
public:
    void OnStart() override;
    void OnActiveBooster(Booster booster);

    void ActivateRemovePin();
    /// Takes away the hole cover that was tapped last.
    void ActivateAddHole();
    void ActivateHint();
    void ActivateUndo();
    void ActivateReplay();
    void ActivateRevive();
    void ActivateBreakOff();
    void ActiveSwapDaily();
    void ActiveLightBlub();
};

} // namespace game
