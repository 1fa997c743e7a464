/*
 * Picks a picture from the background table whenever a level loads or a skin is equipped, and
 * hands it to the main camera, if there is one.
 */
#include "modes/skins/bg_controller.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/reward_types.h"
#include "engine/render/camera.h"
#include "puzzle/look/skin_data.h"

namespace game {

void BGController::OnStart() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnLoadNewLevel.Add(this, &BGController::LoadBG);
    broker.OnPlayerEquipSkin.Add(this, &BGController::LoadBG);
}

void BGController::LoadBG() {
    const int count = static_cast<int>(BackgroundSkins().size());
    const int id = PlayerDataManager::GetIdEquip(TypeEquipment::BG);
    // Adding `count` keeps the index from going negative at 0 plays. With 5 backgrounds, play 7
    // gives (7 - 1 + 5) % 5 = 1. The table must not be empty.
    SetImage(id >= 0 && id < count ? id : (GameManager::Instance()->PlayTimes() - 1 + count) % count);
}

void BGController::SetImage(int index) {
    if (Camera* camera = Camera::Main()) camera->backdrop = BackgroundSkins().at(index).picture;
}

} // namespace game
