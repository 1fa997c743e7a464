/*
 * Loads the season's milestone table and works out from it what a player has reached and may still
 * claim. The table is read once and stays constant; the player's side is fetched from
 * BattlePassHelper at each call. Summaries run in two steps: AddUp gathers gifts into Totals, then
 * CreatePackage turns the totals back into one pack.
 */
#include "progression/battle_pass/battle_pass_data.h"

#include <algorithm>

#include "core/util/saturate.h"
#include "engine/assets/json.h"
#include "progression/battle_pass/battle_pass_helper.h"
#include "progression/rewards/gift_table.h"

namespace game {
namespace {

/// Only what a summary adds up: anything else would be lost if it were unclaimed at the season's end.
constexpr PackRules kRewardRules{
    .kinds = kPlainGifts | GiftKinds{TypeGift::TOKEN, TypeGift::SEMI_TOKEN}, .maxGifts = 5, .mayBeBox = true};
constexpr int kMaxLooseGifts = 2; // what fits a cell outside a box

InfoPackage ReadReward(const Json& json) {
    InfoPackage reward = ReadRewardPack(json, kRewardRules);
    // The tighter limit is for packs of type NONE, whose gifts lie loose in the cell; other packs
    // are held only to kRewardRules.
    if (reward.type == TypeGift::NONE && std::ssize(reward.listRewardPack) > kMaxLooseGifts)
        json.Fail("too many gifts for one cell; put them in a box");
    return reward;
}

// A gift with no total of its own is dropped silently, so a kind newly allowed in kRewardRules
// also needs a field in Totals, a case here and a line in CreatePackage. Timed gifts add their
// duration, not their amount.
void AddUp(const InfoPackage& pack, BattlePassData::Totals& totals) {
    for (const DataElementGift& gift : pack.listRewardPack) {
        switch (gift.type) {
            case TypeGift::GOLD:
                totals.gold += gift.amount;
                break;
            case TypeGift::TOKEN:
                totals.ticket += gift.amount;
                break;
            case TypeGift::SEMI_TOKEN:
                totals.semiTicket += gift.amount;
                break;
            case TypeGift::BREAK_OFF_BROX:
                totals.breakOff += gift.amount;
                break;
            case TypeGift::ADD_HOLE_BROX:
                totals.addHole += gift.amount;
                break;
            case TypeGift::ADD_BLOCK_BROX:
                totals.addBlock += gift.amount;
                break;
            case TypeGift::TIME_IMMORTAL:
                totals.timeImmortal += gift.duration;
                break;
            default:
                if (IsComboBox(gift.type)) totals.boxReward[ComboBoxIndex(gift.type)] += gift.amount;
        }
    }
}

} // namespace

const BattlePassData& BattlePassData::Get() {
    // Read on the first call and kept until the process ends, so references to it stay valid.
    static const BattlePassData data = Read(Json::Load("tables/battle_pass.json"));
    return data;
}

BattlePassData BattlePassData::Read(const Json& table) {
    BattlePassData data;
    for (const Json& row : table["milestones"].Items()) {
        row.AllowOnly({"wins", "free", "premium"});
        // The first row must cost 0 wins because milestone 0 is where a season starts. Later rows
        // cost at least 1, so every step forward takes a win.
        const int wins = data.Datas.empty() ? row["wins"].IntIn(0, 0) : row["wins"].IntIn(1, 99);
        data.Datas.push_back({wins, ReadReward(row["free"]), ReadReward(row["premium"])});
    }
    // The last index must stay below kMaxMilestones, the length of the claim string that
    // MarkClaimed writes into. An empty table gives -1 and fails here as well.
    if (data.LastMilestone() < 1 || data.LastMilestone() >= BattlePassHelper::kMaxMilestones)
        table["milestones"].Fail("expected 2 to 50 milestones");
    return data;
}

InfoPackage BattlePassData::CreatePackage(const Totals& totals) {
    InfoPackage pack;
    pack.type = TypeGift::GOLD;
    const auto add = [&pack](TypeGift type, int amount, float duration = 0) {
        if (amount > 0 || duration > 0) pack.listRewardPack.push_back({type, amount, duration});
    };
    add(TypeGift::GOLD, totals.gold);
    add(TypeGift::TOKEN, totals.ticket);
    add(TypeGift::SEMI_TOKEN, totals.semiTicket);
    add(TypeGift::BREAK_OFF_BROX, totals.breakOff);
    add(TypeGift::ADD_HOLE_BROX, totals.addHole);
    add(TypeGift::ADD_BLOCK_BROX, totals.addBlock);
    // The amount is cut to whole minutes: 0.5 becomes amount 0 with duration 0.5, and only the
    // duration test in add keeps such a gift.
    add(TypeGift::TIME_IMMORTAL, static_cast<int>(totals.timeImmortal), totals.timeImmortal);
    for (int box = 0; box < std::ssize(totals.boxReward); ++box) add(ComboBox(box), totals.boxReward[box]);
    return pack;
}

// Milestone 0 is included, so its rewards count before the first win. Whether the premium path was
// bought is not asked here; the choice of tracks rests with the caller.
InfoPackage BattlePassData::GetAllClaimableReward(Tracks typeReward) const {
    Totals totals;
    const int reached = std::min(BattlePassHelper::GetCurrentMilestone(), LastMilestone());
    for (int i = 0; i <= reached; ++i) {
        if (typeReward != Tracks::Premium && !BattlePassHelper::IsClaimed(i, PassTrack::Free))
            AddUp(Datas[i].FreeReward, totals);
        if (typeReward != Tracks::Free && !BattlePassHelper::IsClaimed(i, PassTrack::Premium))
            AddUp(Datas[i].PremiumReward, totals);
    }
    return CreatePackage(totals);
}

InfoPackage BattlePassData::PremiumTotal() const {
    Totals totals;
    for (const ItemMilestoneData& milestone : Datas) AddUp(milestone.PremiumReward, totals);
    return CreatePackage(totals);
}

int BattlePassData::ReachedMilestone() const {
    return std::clamp(BattlePassHelper::GetCurrentMilestone(), 0, LastMilestone());
}

// With 2 points saved and 3 required, a win makes 3, so the milestone moves up and 0 points are
// saved. One call climbs one milestone at most, and points beyond the requirement carry over. At
// the last milestone even the overall count stands still.
void BattlePassData::AddProgressPoint() const {
    const int next = ReachedMilestone() + 1;
    if (next > LastMilestone()) return;

    int points = SaturatingAdd(BattlePassHelper::GetCurrentMilestoneProgress(), 1);
    BattlePassHelper::AddToOverallSeasonProgress(1);
    if (points >= Datas[next].Requirement) {
        BattlePassHelper::SetCurrentMilestone(next);
        points -= Datas[next].Requirement;
    }
    BattlePassHelper::SetCurrentMilestoneProgress(points);
}

} // namespace game
