#pragma once

#include "screens/kit/feature_button.h"
#include "screens/widgets/level_lock.h"

namespace game {

/// The lobby's way into the character mode: starts the next arena, locked with the level that opens it
/// until the player gets there. No life is taken for a round.
class BtnArena : public Placed<BtnArena, FeatureButton> {
public:
    BtnArena();

    void Init() { lock.Init(); }
    bool IsLocked() const { return lock.IsLocked(); }

    LevelLock lock;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClickBtnArena();
};

/// Starts the arena that the player's wins lead to, as the lobby's button does: at once if it was made
/// ahead (ArenaWarmUp), else in the few frames that making the rest takes.
void StartNextArena();

} // namespace game
