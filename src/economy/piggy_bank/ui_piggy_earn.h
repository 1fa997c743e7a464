#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/timer.h"
#include "screens/base/ui_canvas.h"

namespace engine {
class Animator;
}

namespace game {

/// What the pig's animation calls as it goes.
class PiggyAnimCallback : public Component {
public:
    PiggyAnimCallback(Object& coin, Object& light) : coin(coin), light(light) {}

    void OnIdle();
    void OnEarn();
    /// For a second.
    void ShowLight();

private:
    Object& coin;
    Object& light;
    AudioClip coinToss{"coin_toss"};
};

/// Shows the pig swallowing a reward, and closes by itself.
class UIPiggyEarn : public UICanvas {
public:
    UIPiggyEarn();

    /// Before the tickets are added to the bank.
    void Init(int tickets);
    void Show(bool isShown, bool isHideMain = true) override;
    void ChangeToUIWin();
    void AutoHide();

private:
    void AddPig(Panel& board);

    Ref<ProgressBar> imgProgress;
    Ref<Label> txtAmount;
    Ref<Image> pig;
    Ref<Animator> piggyAnim;
    Timer closing;
    int amount = 0;
    int oldBalance = 0;
    /// The win screen is waiting behind this one.
    bool showUiWin = false;
};

} // namespace game
