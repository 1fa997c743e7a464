#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/routine.h"
#include "engine/ui/widget.h"
#include "modes/character/boosters/booster_face.h"

namespace game {

class Character;

/// The freeze booster: for `kDurationSeconds` of play every figure of the round but the player stands still,
/// then all of them are let go. The first use is free; each later one takes a rewarded video. While a freeze
/// lasts the button takes no taps.
class FreezeButton : public Placed<FreezeButton> {
public:
    static constexpr float kDurationSeconds = 15;
    static constexpr const char* kPlacement = "video_freeze";
    static constexpr const char* kFreeKey = "BoosterFreeze";

    FreezeButton();

    /// The button; nothing once the round is decided.
    void Apply();
    /// A freeze with no video and no flag.
    void ApplyFree();
    bool IsWindowOpen() const { return isWindowOpen; }

    /// Nothing reads it.
    bool resetShowAd = false;
    BoosterFace face;
    Ref<Object> videoIcon;

    void OnCreate() override;
    void OnEnable() override;
    /// A freeze cut short, by the button being put away or its level going, lets the figures go at once.
    void OnDisable() override;

private:
    /// Freezes, waits `duration` seconds of scaled time, and lets go. A new one restarts the wait.
    void StartWindow(float duration);
    Routine OnApplyBooster(float duration);
    void FreezeAllEnemies();
    void UnFreezeAllEnemies();
    void CloseWindow();

    RoutineHandle window;
    /// One that this freeze stopped, and whether its cone showed then.
    struct Frozen {
        Ref<Character> figure;
        bool coneShown = false;
    };
    std::vector<Frozen> frozen;
    bool isWindowOpen = false;
};

} // namespace game
