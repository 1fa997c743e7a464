/*
 * Turns one JSON file into two independent tables, the milestones of the streak's ladder and the
 * packs of the hard-level popup. Each table is parsed when it is first asked for and kept in a
 * function-level static, so the pack pointers that the lookups return stay valid afterwards. Rows
 * that break a rule are reported through Fail on the JSON node concerned.
 */
#include "progression/win_streak/win_streak_tables.h"

#include <algorithm>

#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"
#include "progression/rewards/gift_table.h"

namespace game {
namespace {

constexpr auto kTableFile = "tables/win_streak.json";

std::vector<InfoPackage> ReadPacks(const Json& list, int count) {
    if (list.Size() != count) list.Fail(fmt::format("expected {} packs", count));
    return ReadRewardPacks(list, {.maxGifts = WinStreakRewardData::kMaxGifts});
}

} // namespace

const DataWinStreakReward& PlayerDataManager::dataWinStreakReward() {
    static const DataWinStreakReward data = DataWinStreakReward::Read(Json::Load(kTableFile));
    return data;
}

DataWinStreakReward DataWinStreakReward::Read(const Json& table) {
    DataWinStreakReward data;
    for (const Json& row : table["ladder"].Items()) {
        row.AllowOnly({"streak", "pack"});
        // The lower bound rises with each row, so milestones must be listed in ascending order
        // without duplicates: after a row for 3, the next must ask for 4 or more. When the loop
        // ends, maxStreak is the top of the ladder.
        data.maxStreak = row["streak"].IntIn(data.maxStreak + 1, 100);
        const InfoPackage pack = ReadRewardPack(row["pack"], {.kinds = kPlainGifts, .maxGifts = kMaxGifts});
        const std::string picture = "chests/" + pack.name;
        if (!Sprite::Exists(picture + "_open")) row["pack"]["name"].Fail("expected the name of a chest");
        data.chestSprite[pack.name] = picture;
        data.chestSprite[pack.name + " open"] = picture + "_open";
        data.streakRewards[data.maxStreak] = pack;
    }
    if (data.streakRewards.empty()) table["ladder"].Fail("expected at least one milestone");
    return data;
}

const InfoPackage* DataWinStreakReward::TryGetStreakReaward(int streak) const {
    const auto found = streakRewards.find(streak);
    return found == streakRewards.end() ? nullptr : &found->second;
}

const WinStreakRewardData& WinStreakRewardData::Get() {
    static const WinStreakRewardData data = Read(Json::Load(kTableFile));
    return data;
}

WinStreakRewardData WinStreakRewardData::Read(const Json& table) {
    return {ReadPacks(table["hardLevelRewards"], kSteps), ReadPacks(table["hardLevelSales"], kSales)};
}

const InfoPackage* WinStreakRewardData::RewardFor(int streak) const {
    // A streak past the last step keeps the last pack. With three rewards, a streak of 5 gives
    // step 3 and so Rewards[2].
    const int step = std::min(streak, static_cast<int>(Rewards.size()));
    return step > 0 ? &Rewards[step - 1] : nullptr;
}

} // namespace game
