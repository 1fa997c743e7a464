#pragma once

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// A time left that turns red, pulses and sounds at each of its last five seconds.
class UiRemainTimeToPlay : public Placed<UiRemainTimeToPlay> {
public:
    UiRemainTimeToPlay();

    /// Also takes the red away.
    void ActiveUI(bool isActive);
    void SetLayout(float time);
    /// Seconds; never below 0.
    float TimeRemain() const { return timeRemain; }

    Image& imgTimeRunner;
    Label& txtTime;

private:
    float timeRemain = 0;
};

/// "STARTING IN" 3, 2, 1, in game time; then it hides itself.
class UiTimeCountdown : public Placed<UiTimeCountdown> {
public:
    UiTimeCountdown();

    void Setup();
    void OnUpdate() override;

    int timeCountdown = 3;
    Label& txtTitle;
    Label& txtTime;

private:
    float time = 0; // seconds since the last step
    int indexTime = 0;
};

/// Shows its object's first two children once the level has been played for a moment, and is gone for good at
/// the next tap or key.
class UITutorials : public Component {
public:
    void OnUpdate() override;

    float delay = 1; // seconds

private:
    float currentTime = 0;
};

} // namespace game
