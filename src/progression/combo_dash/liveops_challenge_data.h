#pragma once

#include <span>

#include "core/flow/stage_data.h"
#include "core/rewards/reward_records.h"

namespace game {

/// The combo dash's stages, from tables/stages.json, and its prizes, from tables/combo_dash.json.
struct LiveopsChallengeData {
    std::vector<Stage> Stages;
    /// One for each step of a day.
    std::vector<InfoPackage> Prizes;

    /// Empty once the day's steps are done.
    std::span<const DataElementGift> GiftsOf(int step) const;

    static const LiveopsChallengeData& Get();
};

} // namespace game
