/*
 * Loads the daily stages and the calendar's milestones once, and tells what a milestone gives.
 * Both tables are checked at the first use, so that bad content fails there and not when a reward
 * is due. SkinSlotOf separates skins from gifts with an amount, and both the check and GiftOf
 * build on it.
 */
#include "progression/calendar/calendar_data.h"

#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"
#include "progression/rewards/gift_table.h"

namespace game {
namespace {

constexpr int kShortestMonth = 28;
constexpr int kLongestMonth = 31;
constexpr GiftKinds kMilestoneGifts =
    kPlainGifts | GiftKinds{TypeGift::BOLT, TypeGift::PET, TypeGift::TOKEN, TypeGift::SEMI_TOKEN};

CalendarData Load() {
    CalendarData data{StageTable::Load().daily,
                      CalendarData::ReadMilestones(Json::Load("tables/calendar.json")["milestones"])};
    if (data.DailyStageData.Count() < kLongestMonth)
        Json::Load("tables/stages.json")["daily"].Fail("expected a stage for each of 31 days");
    return data;
}

} // namespace

const CalendarData& CalendarData::Get() {
    // Built by the first call. If Load throws, the static stays unbuilt and the next call loads
    // again.
    static const CalendarData data = Load();
    return data;
}

std::vector<DataRewardLuckyWheel> CalendarData::ReadMilestones(const Json& list) {
    std::vector<DataRewardLuckyWheel> milestones;
    for (const Json& row : list.Items()) {
        const DataRewardLuckyWheel milestone = DataRewardLuckyWheel::Read(row);
        // Ids have to rise strictly from 1 up to 28: after a milestone at 7 the next may be 8 to
        // 28, so a duplicate or a row out of order fails.
        row["id"].IntIn(milestones.empty() ? 1 : milestones.back().IdType + 1, kShortestMonth);
        if (!kMilestoneGifts.Has(milestone.Type))
            row.Fail(fmt::format("this table cannot grant {}", EnumName(milestone.Type)));
        // A skin is named by its id and needs no amount.
        if (!SkinSlotOf(milestone) && milestone.Amount <= 0) row.Fail("the gift is empty");
        milestones.push_back(milestone);
    }
    return milestones;
}

std::optional<TypeEquipment> SkinSlotOf(const DataRewardLuckyWheel& milestone) {
    if (milestone.Type == TypeGift::BOLT) return TypeEquipment::BOLT;
    if (milestone.Type == TypeGift::PET) return TypeEquipment::PANEL;
    return std::nullopt;
}

DataElementGift GiftOf(const DataRewardLuckyWheel& milestone) {
    const std::optional<TypeEquipment> slot = SkinSlotOf(milestone);
    if (!slot) return {milestone.Type, milestone.Amount, static_cast<float>(milestone.Amount)};
    // Asked at each call, so the same milestone turns from a skin into gold once that skin is
    // owned.
    if (PlayerDataManager::GetUnlockSkin(*slot, milestone.IdType))
        return {TypeGift::GOLD, milestone.NumberCoinReplace};
    // For a skin the second value is its id, not an amount.
    return {slot == TypeEquipment::BOLT ? TypeGift::BOLT : TypeGift::PANEL, milestone.IdType};
}

} // namespace game
