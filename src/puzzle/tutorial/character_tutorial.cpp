/*
 * Steers the talking robot by four broker events: two of them bring it in, a bolt selection swaps
 * its greeting for the second text, and leaving the level sends it out. `isCharacterTalk` is set
 * when a start finds display stage 1, and the later steps do nothing without it.
 */
#include "puzzle/tutorial/character_tutorial.h"

#include "core/events/event_broker.h"
#include "core/flow/stage_data.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

constexpr const char* kFullText = "Hi! Tap a screw that matches\nthe color of the box on top.";
constexpr const char* kSubText = "Great! Fill every box to win.\nOther colors wait in the tray.";

} // namespace

CharacterTutorial::CharacterTutorial() : TweenCharacterTalk(kFullText, 300, {750, 190}) {}

void CharacterTutorial::OnCreate() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnFinishLoadingAnimation.Add(this, &CharacterTutorial::TweenMoveIn);
    broker.OnFirstTimeInGame.Add(this, &CharacterTutorial::TweenMoveIn);
    broker.OnSelectedBolt.Add(this, [this] { NextTextShow(); });
    broker.OnExitIngameState.Add(this, [this] { TweenMoveOut({}); });
}

void CharacterTutorial::TweenMoveIn() {
    if (platform::Preferences::GetInt("FirstTime") == 0) return;
    isCharacterTalk = StageData::DisplayStage() == 1;
    if (!isCharacterTalk) return;
    LogDebug("<color=yellow>Tween Robot</color>");
    isCharacterTalkNext = false;
    TweenCharacterTalk::TweenMoveIn();
}

void CharacterTutorial::NextTextShow() {
    // The exchange is not reached while the robot is off, so a bolt selected before that does not
    // use up the second text.
    if (!isCharacterTalk || std::exchange(isCharacterTalkNext, true)) return;
    FinishMoveIn(); // Or the greeting would follow, for a player who is quicker than the robot.
    WriteText(kSubText);
}

void CharacterTutorial::TweenMoveOut(std::function<void()>) {
    if (std::exchange(isCharacterTalk, false)) TweenCharacterTalk::TweenMoveOut({});
}

} // namespace game
