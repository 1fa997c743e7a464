#include "modes/character/round/btn_arena.h"

#include "core/config/constants.h"
#include "core/flow/game_manager.h"
#include "core/flow/stage_data.h"
#include "core/sound/sound_manager.h"
#include "modes/character/round/arena_list.h"
#include "screens/kit/kit.h"
#include "screens/lobby/play_actions.h"
#include "screens/widgets/pop_up_info_text.h"

namespace game {

BtnArena::BtnArena() : Placed("features/arena", "Arena") {
    popUpInfoText = AddChild<PopUpInfoText>(this, "popUpInfoText", "", Anchor::Left);
    popUpInfoText->label->object.name = "txtNotice";
}

void BtnArena::OnCreate() {
    onClick.Add(this, &BtnArena::OnClickBtnArena);
}

bool BtnArena::IsLocked() const {
    return StageData::DisplayStage() < Constants::LEVEL_UNLOCK_ARENA();
}

void BtnArena::Init() {
    const int unlockLevel = Constants::LEVEL_UNLOCK_ARENA();
    popUpInfoText->Init();
    popUpInfoText->label->SetText(fmt::format("Unlock Level {}", unlockLevel));
    const bool isLocked = IsLocked();
    SetLocked(isLocked);
    caption.SetText(isLocked ? LockTag(unlockLevel) : "Arena");
}

void BtnArena::OnClickBtnArena() {
    SoundManager::Instance()->PlaySoundButton();
    if (IsLocked()) return popUpInfoText->Show(true, true);
    const int level = ArenaList::Get().LevelAfter(ArenaList::Won());
    LogInfo("<color=cyan>CONTENT: Load ARENA {}</color>", level);
    StartSideStage(Stage{{level}, TypeLevel::Normal}, GameMode::Arena);
}

} // namespace game
