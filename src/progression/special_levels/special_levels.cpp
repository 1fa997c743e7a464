/*
 * Keeps track of which special stage is due and loads how each is presented. Progress is stored as
 * a campaign level, and IndexOf converts it to a position in the tables.
 */
#include "progression/special_levels/special_levels.h"

#include "core/config/constants.h"
#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"

namespace game {
namespace {

// Lies below START_SPECIAL, so SpecialLevelIndex clamps it and returns 0; the index alone doesn't
// tell that none is left.
constexpr int kNoneLeft = -1;

constexpr int IndexOf(int level) {
    return (level - Constants::START_SPECIAL) / Constants::STEP_SPECIAL;
}

// The last index plus one, as both ends count.
constexpr int kSpecialStages = IndexOf(Constants::MAX_VALUE_SPECIAL) + 1;

} // namespace

const DataShowSpecialLevel& PlayerDataManager::DataShowSpecialLevel() {
    // Loaded on the first call and then kept. The game:: is needed because the bare name means
    // this method here.
    static const auto table = game::DataShowSpecialLevel::Read(Json::Load("tables/special_levels.json"));
    return table;
}

DataShowSpecialLevel DataShowSpecialLevel::Read(const Json& table) {
    if (table.Size() != kSpecialStages) table.Fail(fmt::format("expected {} special levels", kSpecialStages));
    DataShowSpecialLevel data;
    for (const Json& row : table.Items()) {
        row.AllowOnly({"picture", "notice"});
        data.ListSpriteLevel.emplace_back(row["picture"].String());
        data.noticeLevel.push_back(row["notice"].String());
    }
    return data;
}

int SpecialLevelIndex() {
    return IndexOf(std::clamp(PlayerDataManager::GetLevelSpecial(), Constants::START_SPECIAL,
                              Constants::MAX_VALUE_SPECIAL));
}

void AdvanceSpecialLevel() {
    const int next = PlayerDataManager::GetLevelSpecial() + Constants::STEP_SPECIAL;
    PlayerDataManager::SetLevelSpecial(next > Constants::MAX_VALUE_SPECIAL ? kNoneLeft : next);
}

} // namespace game
