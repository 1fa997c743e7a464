/*
 * Reads the levels of the pig from a JSON table and picks the picture that belongs to a fill. The
 * checks on loading are what let the rest of the bank divide by the capacity and take the first
 * checkpoint without testing again.
 */
#include "economy/piggy_bank/piggy_bank_data.h"

#include <algorithm>

#include "engine/assets/json.h"

namespace game {
namespace {

using engine::Json;

std::vector<float> ReadAscending(const Json& list) {
    std::vector<float> values;
    for (const Json& value : list.Items()) values.push_back(value.Float());
    // An empty list is refused because IsBreakable takes the first checkpoint. Equal neighbours
    // pass as ascending.
    if (values.empty() || !std::ranges::is_sorted(values)) list.Fail("expected ascending numbers");
    return values;
}

D_PiggyBank ReadLevel(const Json& json) {
    json.AllowOnly({"capacity", "videoReward", "checkpoints", "pictureChangesAt", "pictures"});
    // The fields not named here keep the defaults of the struct.
    D_PiggyBank level{.coinVideoReward = json["videoReward"].Float(),
                      .bankCapacity = json["capacity"].Float(),
                      .bankMiddleCheckpoint = ReadAscending(json["checkpoints"]),
                      .percentToChangeVisual = ReadAscending(json["pictureChangesAt"]),
                      .arrPigSkin = json["pictures"].Strings()};
    if (level.bankCapacity <= 0) json["capacity"].Fail("expected more than 0");
    if (level.arrPigSkin.empty()) json["pictures"].Fail("expected at least one");
    return level;
}

} // namespace

// Counts the thresholds at or below the fill. With 0.25, 0.5 and 0.75, a fill of 0.5 gives stage
// 2, and one below 0.25 gives stage 0.
int D_PiggyBank::VisualStage(float fill) const {
    return static_cast<int>(
        std::ranges::count_if(percentToChangeVisual, [=](float at) { return at <= fill; }));
}

const std::string& D_PiggyBank::PigSkin(int stage) const {
    return arrPigSkin[std::clamp(stage, 0, static_cast<int>(arrPigSkin.size()) - 1)];
}

std::vector<D_PiggyBank> D_PiggyBank::LoadAll() {
    const Json table = Json::Load("tables/piggy_bank.json");
    // Has to agree with PiggyDataController::kLevels, since Data picks an entry by level.
    if (table.Size() != 3) table.Fail("expected three levels");
    std::vector<D_PiggyBank> levels;
    for (const Json& level : table.Items()) levels.push_back(ReadLevel(level));
    return levels;
}

} // namespace game
