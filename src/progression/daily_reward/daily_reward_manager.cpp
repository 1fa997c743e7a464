/*
 * Loads the daily reward table and keeps the player's saved place in it. CheckNewDay restarts the
 * video row when the UTC day changes, while the free gift runs on its own cooldown from the last
 * claim. The setters of DailyRewardManager save at once, so a claim is on record before the
 * screens react to it.
 */
#include "progression/daily_reward/daily_reward_manager.h"

#include "core/config/constants.h"
#include "core/player/player_data_manager.h"
#include "progression/rewards/gift_table.h"

namespace game {
namespace {

/// As many as the panel has room for.
constexpr int kLoopRewards = 4;

} // namespace

// Read on first use and kept for the whole run, so references into the table stay valid.
const DataDailyReward& PlayerDataManager::dataDailyReward() {
    static const DataDailyReward table = DataDailyReward::Read(Json::Load("tables/daily_reward.json"));
    return table;
}

DataDailyReward DataDailyReward::Read(const Json& table) {
    DataDailyReward data{.freeReward = ReadRewardGift(table["free"], kPlainGifts),
                         .timeLoopFreeReward = static_cast<float>(table["freeEverySeconds"].IntIn(1, 86400))};
    for (const Json& gift : table["loop"].Items())
        data.loopRewards.push_back(ReadRewardGift(gift, kPlainGifts));
    if (data.loopRewards.size() != kLoopRewards) table["loop"].Fail("expected four gifts");
    return data;
}

void DailyRewardManagerData::Init() {
    currentClaimIndex = 0;
    // Starting from yesterday's midnight makes the free gift claimable at once: even the longest
    // cooldown, 86400 seconds, ends at today's midnight.
    lastClaimLoopRewardDate = lastClaimFreeRewardDate = Clock::UtcNow().Date().AddDays(-1);
}

void DailyRewardManagerData::WriteMembers(Json& json) const {
    json.Set("currentClaimIndex", currentClaimIndex)
        .Set("lastClaimLoopRewardDate", lastClaimLoopRewardDate.ToIso())
        .Set("lastClaimFreeRewardDate", lastClaimFreeRewardDate.ToIso());
}

void DailyRewardManagerData::ReadMembers(const Json& json) {
    // The upper bound is kLoopRewards itself, not one less, because 4 stands for a row that is
    // fully claimed.
    currentClaimIndex = std::clamp(json["currentClaimIndex"].IntOr(currentClaimIndex), 0, kLoopRewards);
    // A date that can't be read leaves the member as it was.
    lastClaimLoopRewardDate = DateOf(json["lastClaimLoopRewardDate"]).value_or(lastClaimLoopRewardDate);
    lastClaimFreeRewardDate = DateOf(json["lastClaimFreeRewardDate"]).value_or(lastClaimFreeRewardDate);
}

std::string_view DailyRewardManager::nameFileSave() const {
    return Constants::Daily_Reward_Manager;
}

void DailyRewardManager::CheckNewDay() {
    // Dates ahead of the clock (which was ahead, then put right) count as now, or the free reward and the
    // new row would wait until the clock caught up.
    const DateTime now = Clock::UtcNow();
    if (data.LastClaimFreeRewardDate() > now || data.LastClaimLoopRewardDate() > now.Date()) {
        data.SetLastClaimFreeDate(std::min(data.LastClaimFreeRewardDate(), now));
        data.SetLastClaimLoopDate(std::min(data.LastClaimLoopRewardDate(), now.Date()));
        SaveData();
    }
    // Whole days are compared, so a row begun late yesterday restarts just after midnight UTC, and
    // further checks on the same day change nothing.
    if (now.Date() > data.LastClaimLoopRewardDate()) ResetCurrentClaimIndex();
}

void DailyRewardManager::ResetCurrentClaimIndex() {
    data.SetCurrentClaimIndex(0);
    data.SetLastClaimLoopDate(Clock::UtcNow().Date());
    SaveData();
}

void DailyRewardManager::SetNextClaimIndex() {
    data.AddCurrentClaimIndex(1);
    SaveData();
}

void DailyRewardManager::SetLastClaimFreeDate() {
    data.SetLastClaimFreeDate(Clock::UtcNow());
    SaveData();
}

TimeSpan DailyRewardManager::TimeUntilFreeReward() const {
    const float cooldown = PlayerDataManager::dataDailyReward().timeLoopFreeReward;
    // With a cooldown of 3600 seconds and a claim 600 seconds ago this gives 3000 seconds; it goes
    // below zero once the wait is over.
    return LastClaimFreeRewardDate().AddSeconds(cooldown) - Clock::UtcNow();
}

bool DailyRewardManager::CanClaimLoopReward() const {
    // With four gifts, index 3 still has one to claim and index 4 has none.
    return CurrentClaimIndex() < std::ssize(PlayerDataManager::dataDailyReward().loopRewards);
}

} // namespace game
