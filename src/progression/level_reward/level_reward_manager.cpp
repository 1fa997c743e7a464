/*
 * Pays the bonus for a won hard level once and keeps its state in a save.
 * SetCollectLevelReward(false) arms it; ShowLevelReward then grants and shows the pack due, moves
 * the index on and disarms itself.
 */
#include "progression/level_reward/level_reward_manager.h"

#include "core/config/constants.h"
#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "progression/level_reward/data_level_reward.h"
#include "screens/router/ui_controller.h"

namespace game {

void LevelRewardManagerData::Init() {
    isCollectLevelReward = true;
    rewardIndex = 0;
}

void LevelRewardManagerData::WriteMembers(Json& json) const {
    json.Set("isCollectLevelReward", isCollectLevelReward).Set("rewardIndex", rewardIndex);
}

void LevelRewardManagerData::ReadMembers(const Json& json) {
    isCollectLevelReward = json["isCollectLevelReward"].BoolOr(isCollectLevelReward);
    // A negative index would make the pack lookup throw; a missing one keeps the value already
    // held.
    rewardIndex = std::max(json["rewardIndex"].IntOr(rewardIndex), 0);
}

std::string_view LevelRewardManager::nameFileSave() const {
    return Constants::Level_Reward_Manager;
}

void LevelRewardManager::SetCollectLevelReward(bool value) {
    data.SetCollectLevelReward(value);
    SaveData();
}

void LevelRewardManager::ShowLevelReward() {
    if (data.isCollectLevelReward) return;
    const DataLevelReward& table = PlayerDataManager::dataLevelReward();
    // The level paid for is the one before the displayed stage.
    if (LevelReward reward; table.TryGetReward(StageData::DisplayStage() - 1, data.rewardIndex, reward)) {
        reward.Receive();
        Screens().OpenPopupOpenChest(reward);
        data.SetRewardIndex(data.rewardIndex < table.maxLoopRewardAmount() - 1 ? data.rewardIndex + 1 : 0);
    }
    // Disarms even when no bonus was due. Its SaveData also writes the new rewardIndex, which
    // SetRewardIndex leaves unsaved.
    SetCollectLevelReward(true);
}

} // namespace game
