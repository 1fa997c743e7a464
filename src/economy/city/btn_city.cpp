#include "economy/city/btn_city.h"

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "core/sound/sound_manager.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "screens/widgets/pop_up_info_text.h"

namespace game {

BtnCity::BtnCity() : Placed("features/city", "City") {
    popUpInfoText = AddChild<PopUpInfoText>(this, "popUpInfoText", "", Anchor::Left);
    popUpInfoText->label->object.name = "txtNotice";
}

void BtnCity::OnCreate() {
    onClick.Add(this, &BtnCity::OnClickBtnCity);
}

bool BtnCity::IsLocked() const {
    return StageData::DisplayStage() < Constants::LEVEL_UNLOCK_CITY();
}

void BtnCity::Init() {
    const int unlockLevel = Constants::LEVEL_UNLOCK_CITY();
    popUpInfoText->Init();
    popUpInfoText->label->SetText(fmt::format("Unlock Level {}", unlockLevel));
    const bool isLocked = IsLocked();
    SetLocked(isLocked);
    caption.SetText(isLocked ? LockTag(unlockLevel) : "City");
}

void BtnCity::OnClickBtnCity() {
    SoundManager::Instance()->PlaySoundButton();
    if (IsLocked()) {
        popUpInfoText->Show(true, true);
    } else {
        Screens().OpenMapSelect();
    }
}

} // namespace game
