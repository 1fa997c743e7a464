/*
 * Listens for clicks only while enabled, and sets the notification from the subclass's condition
 * at Init.
 */
#include "screens/widgets/common_button.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"

namespace game {

void CommonButton::OnEnable() {
    actionBtn->onClick.Add(this, &CommonButton::ActionButton);
}

void CommonButton::OnDisable() {
    // Clear drops every listener of the button, so others have to be added again after each
    // enabling.
    if (actionBtn) actionBtn->onClick.Clear();
}

void CommonButton::Init() {
    notification->SetActive(notiCondition());
}

void CommonButton::ActionButton() {
    SoundManager::Instance()->PlaySoundButton();
}

void ButtonClickSound::OnStart() {
    // An object without a button is left as it is.
    if (Button* button = object.Get<Button>())
        button->onClick.Add(this, [] { SoundManager::Instance()->PlaySoundButton(); });
}

} // namespace game
