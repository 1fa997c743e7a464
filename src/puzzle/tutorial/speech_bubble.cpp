/*
 * Draws a bubble as a dark shape under a slightly smaller white one, and passes the shared
 * `speaking` reference from bubble to bubble. Showing one ends in TakeTurn, which shrinks the
 * previous speaker if it is still active.
 */
#include "puzzle/tutorial/speech_bubble.h"

#include "screens/kit/kit.h"

namespace game {
namespace {

Ref<SpeechBubble> speaking;

} // namespace

SpeechBubble::SpeechBubble(std::string text, Anchor tail) {
    constexpr float kRadius = 36;
    constexpr float kBorder = 5;
    const auto addShape = [&](const char* name, Color color, float grownBy) {
        Box& body = AddChild<Box>(this, name, color, kRadius + grownBy).Stretch(-grownBy);
        // The border's box reaches 5 further out, so its tail is pinned 5 back in and both tails
        // share a centre: for Bottom, (0.5 - (0.5, 0)) * 2 * 5 gives (0, 5).
        const Vec2 inward = (0.5f - AnchorFraction(tail)) * 2.0f * grownBy;
        AddChild<Box>(body, "tail", color, 4 + grownBy)
            .PinCenter(tail, inward)
            .Sized(Vec2(36 + 2 * grownBy))
            .Turned(45);
    };
    addShape("border", palette::kInk, kBorder);
    addShape("body", kWhite, 0);
    label = AddBody(this, "label", std::move(text), 38).Stretch({26, 10});
    rect.SetPivot(AnchorFraction(tail));
}

void SpeechBubble::TakeTurn() {
    if (speaking && speaking != this && speaking->object.IsActiveInTree()) speaking->ShowOff();
    speaking = this;
}

void SpeechBubble::Show() {
    // A shrink left running would deactivate the bubble after this has shown it.
    motion.Kill();
    object.SetLocalScale(1).SetActive(true);
    TakeTurn();
}

void SpeechBubble::PopUp(float growSeconds, float holdSeconds) {
    motion.Kill();
    object.SetLocalScale(0).SetActive(true);
    TakeTurn();
    motion = Sequence(this).Append(TweenScale(object, 1, growSeconds)).Wait(holdSeconds).OnComplete([this] {
        ShowOff();
    });
}

void SpeechBubble::ShowOff() {
    motion.Kill();
    motion = TweenScale(object, 0, 0.25f).OnComplete([this] { object.SetActive(false); });
}

SpeechBubble& AddBubbleAbove(ParentObject parent, std::string name, std::string text) {
    SpeechBubble& bubble = AddChild<SpeechBubble>(parent, std::move(name), std::move(text));
    bubble.rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    return bubble.At(0, 52).Sized(480, 124).Hidden();
}

} // namespace game
