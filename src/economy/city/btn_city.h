#pragma once

#include "screens/kit/feature_button.h"
#include "screens/widgets/level_lock.h"

namespace game {

/// The lobby's way into the city: a picture of the town that opens the map selector, locked with the level
/// that opens it until the player gets there.
class BtnCity : public Placed<BtnCity, FeatureButton> {
public:
    BtnCity();

    void Init() { lock.Init(); }
    bool IsLocked() const { return lock.IsLocked(); }

    LevelLock lock;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClickBtnCity();
};

} // namespace game
