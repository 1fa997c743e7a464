#pragma once

#include "screens/kit/feature_button.h"

namespace game {

/// The race's entry in the lobby: it invites, counts the race down, or counts down to the next one.
class BtnRace : public Placed<BtnRace, FeatureButton> {
public:
    BtnRace();

    /// Opens the race screen by itself for the player's first race, and for one that is over, once the
    /// lobby's popups are done.
    void Init();
    void OnClickBtnRace();

    void SetTextTime(int seconds);
    void SetTextWaitTime(int seconds);

private:
    void OnUpdate() override;
    void OpenItselfWhenTheLobbyIsClear();
    void ShowTime();

    Ref<Object> enterObj;
    Ref<Object> inRaceObj;
    Ref<Object> waitObj;
    Ref<Box> imgTimeProgress;
    Ref<Label> txtTime;
    Ref<Label> txtTimeWaits;

    bool inRace = false;
    bool isWaiting = false;
    /// Of the race or the wait. Only for show: the race's own clock decides.
    int second = 0;
    float timeCounter = 0;
    bool opensItself = false;
};

} // namespace game
