#pragma once

#include "core/rewards/reward_records.h"
#include "core/save/my_singleton.h"

namespace game {

/// All of tables/daily_reward.json.
struct DataDailyReward {
    /// Claimed in this order, each for a video.
    std::vector<DataElementGift> loopRewards;
    DataElementGift freeReward;
    /// Seconds from one free claim to the next.
    float timeLoopFreeReward = 0;

    static DataDailyReward Read(const Json& table);
};

/// The saved record of the daily reward. Its dates are in UTC.
class DailyRewardManagerData : public ManagerData {
public:
    void Init() override;

    int CurrentClaimIndex() const { return currentClaimIndex; }
    void SetCurrentClaimIndex(int index) { currentClaimIndex = index; }
    void AddCurrentClaimIndex(int change) { currentClaimIndex += change; }
    /// The day on which the row last started again.
    DateTime LastClaimLoopRewardDate() const { return lastClaimLoopRewardDate; }
    void SetLastClaimLoopDate(DateTime date) { lastClaimLoopRewardDate = date; }
    DateTime LastClaimFreeRewardDate() const { return lastClaimFreeRewardDate; }
    void SetLastClaimFreeDate(DateTime time) { lastClaimFreeRewardDate = time; }

private:
    void WriteMembers(Json& json) const override;
    void ReadMembers(const Json& json) override;

    int currentClaimIndex = 0;
    DateTime lastClaimLoopRewardDate;
    DateTime lastClaimFreeRewardDate;
};

/// Keeps the place in a row of video rewards that starts again each day (UTC), and the wait for the free one.
class DailyRewardManager : public MySingleton<DailyRewardManager, DailyRewardManagerData> {
public:
    void Init() override { CheckNewDay(); }
    std::string_view nameFileSave() const override;

    void CheckNewDay();
    void ResetCurrentClaimIndex();
    void SetNextClaimIndex();
    void SetLastClaimFreeDate();

    /// How many of the row have been claimed.
    int CurrentClaimIndex() const { return data.CurrentClaimIndex(); }
    DateTime LastClaimFreeRewardDate() const { return data.LastClaimFreeRewardDate(); }
    /// Zero or less once it can be claimed.
    TimeSpan TimeUntilFreeReward() const;
    bool CanClaimFreeReward() const { return TimeUntilFreeReward() <= TimeSpan(); }
    bool CanClaimLoopReward() const;
    bool CanShowNoti() const { return CanClaimLoopReward() || CanClaimFreeReward(); }
};

} // namespace game
