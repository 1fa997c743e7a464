/*
 * Shows the talking character while a plate is being picked to smash, with a button that cancels
 * the booster. Cancelling locks the selector, moves the character out, and only then gives the
 * turn back and resumes the game.
 */
#include "puzzle/tutorial/character_break_off.h"

#include "core/events/event_broker.h"
#include "core/sound/sound_manager.h"
#include "puzzle/boosters/chain_selector.h"
#include "puzzle/boosters/skill_manager.h"
#include "screens/kit/kit.h"

namespace game {

CharacterBreakOff::CharacterBreakOff(ChainSelector& selector)
    : TweenCharacterTalk("Tap a plate to smash it!", 210, {690, 130}), selector(selector) {
    btnClose =
        AddGlyphButton(this, "btnClose", "glyphs/close", palette::kWarning).Pin(Anchor::Right, {-40, 16});
}

void CharacterBreakOff::OnCreate() {
    // The empty callback is ignored, as TweenMoveOut below supplies its own.
    btnClose->onClick.Add(this, [this] { TweenMoveOut({}); });
}

void CharacterBreakOff::OnEnable() {
    // Stays hidden until ShowText runs.
    btnClose->object.SetActive(false);
    // A pause switches the selector off and on again, which must not cut a cancelling short.
    if (!selector.IsLock()) TweenMoveIn();
}

Routine CharacterBreakOff::ShowText(std::string text) {
    btnClose->object.SetActive(true);
    co_await TweenCharacterTalk::ShowText(std::move(text));
}

void CharacterBreakOff::TweenMoveOut(std::function<void()>) {
    // LockTarget below makes this true, so a second press during the move out cannot give back a
    // second turn.
    if (selector.IsLock()) return;
    SoundManager::Instance()->PlaySoundButton();
    selector.LockTarget();
    TweenCharacterTalk::TweenMoveOut([this] {
        SkillManager::AddSkillTurn(Booster::BreakOff_Brox, 1, "cancel_booster");
        EventBroker::Instance()->OnEquipBooster.Raise();
        selector.ResumeGame();
    });
}

} // namespace game
