#pragma once

#include <optional>

#include "core/flow/stage_data.h"
#include "core/rewards/reward_records.h"

namespace game {

/// The calendar's stages, from tables/stages.json, and its milestones, from tables/calendar.json.
struct CalendarData {
    /// One stage for each day of the longest month.
    StageData DailyStageData;
    /// In the order of the bar. `IdType` is the number of days to win, and for a skin its id as well.
    std::vector<DataRewardLuckyWheel> ListDataRewrds;

    static const CalendarData& Get();
    /// Throws ContentError for a milestone that could not be reached in February, or not be paid.
    static std::vector<DataRewardLuckyWheel> ReadMilestones(const Json& list);
};

/// The slot of a milestone that is a skin. Among milestones, PET stands for a panel.
std::optional<TypeEquipment> SkinSlotOf(const DataRewardLuckyWheel& milestone);
/// What the milestone would give now: for a skin that is owned, the gold in its place.
DataElementGift GiftOf(const DataRewardLuckyWheel& milestone);

} // namespace game
