/*
 * Keeps the player's vibration choice in a flag, so that a request needs no read of the stored
 * player data.
 */
#include "core/sound/vibration_uti.h"

#include <algorithm>
#include <climits>

#include "core/player/player_data_manager.h"
#include "platform/services/vibration.h"

namespace game {

void VibrationUti::Init() {
    platform::InitVibration();
    canVibrate = PlayerDataManager::GetVibrateSetting();
}

void VibrationUti::Vibrate(int64_t milliseconds) {
    // Clamped before narrowing to int, so a negative length becomes 0 and a huge one INT_MAX.
    if (canVibrate) platform::Vibrate(static_cast<int>(std::clamp<int64_t>(milliseconds, 0, INT_MAX)));
}

void VibrationUti::EnableVibration() {
    canVibrate = true;
    PlayerDataManager::SetVibrateSetting(true);
}

void VibrationUti::DisableVibration() {
    canVibrate = false;
    PlayerDataManager::SetVibrateSetting(false);
}

} // namespace game
