/*
 * Slides a robot in, opens its bubble and types a text there. Both directions share `slide`, so
 * starting one kills the other. When the way in completes, WriteText starts ShowText as a routine;
 * `breakWirte`, set by the reset and cleared before the bubble grows, ends typing left from an
 * earlier text.
 */
#include "puzzle/tutorial/tween_character_talk.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/ui_tweens.h"
#include "puzzle/tutorial/speech_bubble.h"
#include "screens/kit/kit.h"

namespace game {

// For a size of 300 the robot's centre comes to rest at x = 144, so 6 units of its left side lie
// past the edge, and the bubble begins at 288, just inside the robot's right side at 294.
TweenCharacterTalk::TweenCharacterTalk(std::string text, float robotSize, Vec2 bubbleSize)
    : startPoint(-kDesignSize.x, 0), endPoint(robotSize * 0.48f, 0), fullText(std::move(text)) {
    Sized(kDesignSize.x, robotSize);
    character = AddChild<Image>(this, "rectCharacter", "characters/robot").Sized(robotSize, robotSize);
    rectCharacter = character->rect.PinCenter(Anchor::Left, startPoint);

    bubble = AddChild<SpeechBubble>(this, "rectTalk", "", Anchor::Left);
    rectTalk =
        bubble->Pin(Anchor::Left, {robotSize * 0.96f, robotSize * 0.06f}).Sized(bubbleSize).Scaled(0).rect;
    // From the left, so that what is already typed stays where it is.
    tmpText = bubble->label->SetFontSize(46).SetAlignment(Anchor::Left).Stretch({40, 10, 20, 10});
    tmpText->object.name = "tmpText";
}

void TweenCharacterTalk::ResetAnimation() {
    rectCharacter->At(startPoint);
    rectTalk->object.SetLocalScale(0);
    tmpText->SetText("");
    breakWirte = true;
    object.SetActive(true);
}

void TweenCharacterTalk::TweenMoveIn() {
    if (GameManager::Instance()->CurrentGameState() != GameState::IN_GAME) return;
    slide.Kill();
    slide = Sequence(this);
    slide.Call([this] { ResetAnimation(); })
        .Append(TweenAnchored(*rectCharacter, endPoint, timeMove).SetEase(Ease::OutCubic))
        .Call([this] {
            // Cleared after the slide rather than at the reset, so that a routine asleep between
            // two characters has time to wake, see the flag and end.
            breakWirte = false;
            // It may have given way to another bubble since it last spoke.
            bubble->object.SetActive(true);
        })
        .Append(TweenScale(rectTalk->object, 1, timeScale))
        .Unscaled()
        .OnComplete([this] { WriteText(fullText); });
}

void TweenCharacterTalk::TweenMoveOut(std::function<void()> back) {
    slide.Kill();
    slide = Sequence(this);
    slide.Append(TweenScale(rectTalk->object, 0, timeScale / 2))
        .Append(TweenAnchored(*rectCharacter, startPoint, timeMove / 2).SetEase(Ease::InQuad))
        .Unscaled()
        .OnComplete([this, back = std::move(back)] {
            // Runs while the object is still active; hiding it comes after.
            if (back) back();
            object.SetActive(false);
        });
}

void TweenCharacterTalk::WriteText(std::string text) {
    // Two routines typing at once would overwrite each other's text in the one label.
    typingRoutine.Stop();
    bubble->Show();
    SoundManager::Instance()->PlaySoundRobotWrite();
    tmpText->SetText("");
    typingRoutine = StartRoutine(ShowText(std::move(text)));
}

Routine TweenCharacterTalk::ShowText(std::string text) {
    constexpr size_t kCharactersPerMouthful = 4;
    for (size_t typed = 1; typed <= text.size() && !breakWirte; ++typed) {
        tmpText->SetText(text.substr(0, typed));
        // The face changes every 4 characters: 1 to 3 give 0 and the talking sprite, 4 to 7 give 1
        // and the plain one, 8 to 11 talk again.
        character->SetSprite(typed / kCharactersPerMouthful % 2 ? "characters/robot"
                                                                : "characters/robot_talking");
        co_await UnscaledSeconds(typingSpeed);
    }
    character->SetSprite("characters/robot_happy");
}

} // namespace game
