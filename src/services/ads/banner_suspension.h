#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace game {

/// While it stands, the banner at the foot of the screen is put away: a town or an arena fills the whole
/// screen, and the banner speaks of the puzzle. When it goes, the banner comes back as it was.
class BannerSuspension final : public Component {
public:
    void OnCreate() override { Hold(true); }
    void OnDestroy() override { Hold(false); }

private:
    void Hold(bool held);

    bool isHeld = false;
};

} // namespace game
