#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class SpeechBubble;

/// The robot, which slides in from the left of its rectangle and types a text into its bubble. All of it runs
/// on unscaled time.
class TweenCharacterTalk : public Placed<TweenCharacterTalk> {
public:
    /// Shows its object with the robot out of sight and the bubble empty.
    void ResetAnimation();
    /// Starts the bubble's text anew.
    void WriteText(std::string text);

    virtual void SetOffCharacterTalk() { object.SetActive(false); }
    /// Only while a level is played.
    virtual void TweenMoveIn();
    /// Runs `back` once the robot is out of sight, and hides its object.
    virtual void TweenMoveOut(std::function<void()> back);

    // Seconds; going out takes half as long.
    float timeMove = 0.4f;
    float timeScale = 0.2f;
    /// Seconds for each character.
    float typingSpeed = 0.025f;

protected:
    TweenCharacterTalk(std::string fullText, float robotSize, Vec2 bubbleSize);

    virtual Routine ShowText(std::string text);
    void FinishMoveIn() { slide.Complete(); }

private:
    Ref<Image> character;
    Ref<Rect> rectCharacter;
    Ref<Rect> rectTalk;
    Ref<SpeechBubble> bubble;
    Ref<Label> tmpText;
    Vec2 startPoint;
    Vec2 endPoint;
    std::string fullText;

    Sequence slide;
    RoutineHandle typingRoutine;
    /// Stops the typing at its next character.
    bool breakWirte = false;
};

} // namespace game
