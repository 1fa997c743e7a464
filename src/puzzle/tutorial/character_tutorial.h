#pragma once

#include "puzzle/tutorial/tween_character_talk.h"

namespace game {

/// The robot of the first level: it greets a new player, and says the rest after the first screw.
class CharacterTutorial : public TweenCharacterTalk {
public:
    CharacterTutorial();

    void TweenMoveIn() override;
    void TweenMoveOut(std::function<void()> back) override;
    void NextTextShow();

    void OnCreate() override;

private:
    /// The robot is on for this level.
    bool isCharacterTalk = false;
    /// It has got to its second text.
    bool isCharacterTalkNext = false;
};

} // namespace game
