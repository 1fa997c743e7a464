/*
 * Keeps the callback of one question from `Ask` until a button is pressed, then hides the popup
 * and passes the answer on.
 */
#include "services/local/question_popup.h"

#include "core/sound/sound_manager.h"
#include "screens/kit/kit.h"

namespace game {

void QuestionPopup::Ask(std::function<void(bool)> onAnswer) {
    answered = std::move(onAnswer);
    Show(true);
}

void QuestionPopup::AddAnswers(Panel& board, const std::string& yes, const std::string& no) {
    btnYes = AddChild<SlabButton>(board, "btnYes", yes).Pin(Anchor::Bottom, {0, 170});
    btnNo = AddChild<TextButton>(board, "btnNo", no).Pin(Anchor::Bottom, {0, 40});
    for (Button* button : {btnYes.Get(), btnNo.Get()}) {
        button->onClick.Add(this, [this, button] {
            SoundManager::Instance()->PlaySoundButton();
            Answer(button == btnYes);
        });
    }
}

void QuestionPopup::Answer(bool yes) {
    Show(false);
    // Emptying the member first lets the callback ask a new question, and a second press finds
    // nothing to call.
    if (const auto callback = std::exchange(answered, {})) callback(yes);
}

} // namespace game
