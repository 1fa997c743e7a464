/*
 * Compares the player's stage with the unlock level afresh at each press, but changes the button's
 * look only in Init, which has to be called again once the stage has moved on.
 */
#include "screens/widgets/level_lock.h"

#include "core/flow/stage_data.h"
#include "core/sound/sound_manager.h"
#include "screens/kit/feature_button.h"
#include "screens/kit/kit.h"
#include "screens/widgets/pop_up_info_text.h"

namespace game {

LevelLock::LevelLock(FeatureButton& button, std::function<int()> unlockLevel, std::string caption)
    : popUpInfoText(AddChild<PopUpInfoText>(button, "popUpInfoText", "", Anchor::Left)),
      button(button),
      unlockLevel(std::move(unlockLevel)),
      caption(std::move(caption)) {
    popUpInfoText->label->object.name = "txtNotice";
}

bool LevelLock::IsLocked() const {
    // With an unlock level of 30, stage 29 is locked and stage 30 is open.
    return StageData::DisplayStage() < unlockLevel();
}

void LevelLock::Init() {
    // Read once, so the notice and the tag on the button name the same level.
    const int level = unlockLevel();
    popUpInfoText->Init();
    popUpInfoText->label->SetText(fmt::format("Unlock Level {}", level));
    const bool isLocked = IsLocked();
    button.SetLocked(isLocked);
    button.caption.SetText(isLocked ? FeatureButton::LockTag(level) : caption);
}

bool LevelLock::Press() {
    // The click sounds for a locked button too.
    SoundManager::Instance()->PlaySoundButton();
    if (!IsLocked()) return true;
    popUpInfoText->Show(true, true);
    return false;
}

} // namespace game
