/*
 * Loads the stages and prizes of the combo dash on first use and keeps them for the rest of the
 * run.
 */
#include "progression/combo_dash/liveops_challenge_data.h"

#include "engine/assets/json.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "progression/rewards/gift_table.h"

namespace game {
namespace {

LiveopsChallengeData Load() {
    const Json prizes = Json::Load("tables/combo_dash.json")["prizes"];
    // GiftsOf looks prizes up by step, so the table has to match the number of steps.
    if (prizes.Size() != LiveopsChallengeHelper::kStepsPerDay) prizes.Fail("expected a prize for each step");
    return {.Stages = StageTable::Load().comboDash.Stages,
            .Prizes = ReadRewardPacks(prizes, {.kinds = kPlainGifts, .maxGifts = 3})};
}

} // namespace

const LiveopsChallengeData& LiveopsChallengeData::Get() {
    static const LiveopsChallengeData data = Load();
    return data;
}

std::span<const DataElementGift> LiveopsChallengeData::GiftsOf(int step) const {
    // A finished day asks for step 3, one past the last prize, and gets an empty span. Other spans
    // point into `Prizes` and last as long as this object.
    if (step >= std::ssize(Prizes)) return {};
    return Prizes[step].listRewardPack;
}

} // namespace game
