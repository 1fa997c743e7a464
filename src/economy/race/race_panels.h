#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

// The three faces of the race screen. Each fills its board.
namespace game {

class LevelRacer;

/// The invitation, with the prizes.
class PanelStart : public Placed<PanelStart> {
public:
    PanelStart();

    void Init() {}

    Ref<Button> BtnJoin;
    Ref<Button> BtnNoThanks;
};

/// The race under way.
class PanelRace : public Placed<PanelRace> {
public:
    PanelRace();

    void Init();

    Ref<Button> BtnHome;
    Ref<Button> BtnPlay;
    Event<> onTimeUp;

private:
    void OnUpdate() override;
    void ShowTimeLeft();

    std::vector<Ref<LevelRacer>> levelRacers;
    Ref<Label> txtTimeLeft;
    /// Seconds of race time.
    float currentCumulativeTime = 0;
};

/// The final places and the player's prize.
class PanelFinish : public Placed<PanelFinish> {
public:
    PanelFinish();

    void Init();

    Ref<Button> BtnClaim;
    Ref<Button> BtnEnd;

private:
    std::vector<Ref<LevelRacer>> levelRacers;
    Ref<Object> glow;
    Ref<Object> confetti;
    Ref<Object> txtWin;
    Ref<Object> txtLose;
    Ref<Label> txtCoin;
};

} // namespace game
