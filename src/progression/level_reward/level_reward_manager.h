#pragma once

#include "core/save/my_singleton.h"

namespace game {

/// The saved state of the hard-level bonus.
class LevelRewardManagerData : public ManagerData {
public:
    void Init() override;

    void SetCollectLevelReward(bool value) { isCollectLevelReward = value; }
    void SetRewardIndex(int index) { rewardIndex = index; }
    void AddRewardIndex(int change) { rewardIndex += change; }

    /// The last win has been paid its bonus, or was found to have none.
    bool isCollectLevelReward = true;
    /// Of the next pack in the loop.
    int rewardIndex = 0;

private:
    void WriteMembers(Json& json) const override;
    void ReadMembers(const Json& json) override;
};

/// Pays a bonus pack, back in the lobby, for each hard level that is won.
class LevelRewardManager : public MySingleton<LevelRewardManager, LevelRewardManagerData> {
public:
    std::string_view nameFileSave() const override;

    /// False arms the next ShowLevelReward.
    void SetCollectLevelReward(bool value);
    /// Settles the last win, once: grants its bonus, if it has one, and shows it.
    void ShowLevelReward();
};

} // namespace game
