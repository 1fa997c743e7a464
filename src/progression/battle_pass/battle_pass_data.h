#pragma once

#include <vector>

#include "core/rewards/reward_records.h"

namespace game {

/// One step of the season and what it pays.
struct ItemMilestoneData {
    /// Wins from the milestone before to this one.
    int Requirement = 0;
    InfoPackage FreeReward;
    InfoPackage PremiumReward;
};

/// The season's milestones (tables/battle_pass.json), and what the player has yet to claim of them.
struct BattlePassData {
    /// Which rewards a summary covers.
    enum class Tracks { Both, Free, Premium };

    /// What a summary adds up, in the order it lists them.
    struct Totals {
        int gold = 0;
        int ticket = 0;
        int semiTicket = 0;
        int breakOff = 0;
        int addHole = 0;
        int addBlock = 0;
        float timeImmortal = 0; // minutes
        int boxReward[5] = {};
    };

    static const BattlePassData& Get();
    static BattlePassData Read(const Json& table);
    /// One gift for each total above 0.
    static InfoPackage CreatePackage(const Totals& totals);

    /// The unclaimed rewards of the milestones reached, summed by kind.
    InfoPackage GetAllClaimableReward(Tracks typeReward) const;
    InfoPackage GetAllClaimableFreeReward() const { return GetAllClaimableReward(Tracks::Free); }
    InfoPackage GetAllClaimablePremiumReward() const { return GetAllClaimableReward(Tracks::Premium); }
    /// Everything on the premium track, reached or not.
    InfoPackage PremiumTotal() const;

    int LastMilestone() const { return static_cast<int>(Datas.size()) - 1; }
    /// The player's milestone, held within the table whatever the save says.
    int ReachedMilestone() const;
    /// Counts one campaign win, unless the last milestone is reached.
    void AddProgressPoint() const;

    std::vector<ItemMilestoneData> Datas;
};

} // namespace game
