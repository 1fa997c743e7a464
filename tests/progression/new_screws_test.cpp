/*
 * Compares the unlock table of the special screws with the campaign's own level files. One pass
 * over the stages notes where each special member first occurs, and a second turns the table into
 * a map of the same shape. The maps must be equal, so a type missing from either side fails just
 * as a wrong stage does.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"
#include "progression/new_screws/data_screw_special.h"

namespace game {
namespace {

TEST(NewScrews, EachIsIntroducedInTheStageWhereItFirstAppears) {
    const std::map<std::string, TypeScrew> members{{"star", TypeScrew::Star},    {"ice", TypeScrew::Ice},
                                                   {"hatch", TypeScrew::Lock},   {"chain", TypeScrew::Chain},
                                                   {"key", TypeScrew::Key},      {"bomb", TypeScrew::Boom},
                                                   {"tangle", TypeScrew::Tangle}};
    const StageData campaign = StageTable::Load().campaigns.front();
    std::map<TypeScrew, int> firstSeen;
    for (int stage = 1; stage <= campaign.Count(); ++stage) {
        for (int level : campaign.GetStage(stage).Levels) {
            const Json file = Json::Load(fmt::format("levels/Level{}.json", level));
            if (file["mode"].String() != "main") continue;
            for (const Json& screw : file["screws"].Items()) {
                for (const auto& [member, type] : members) {
                    // Stages are visited in ascending order and emplace leaves an existing entry
                    // alone, so the earliest stage stays.
                    if (screw.Has(member)) firstSeen.emplace(type, stage);
                }
            }
        }
    }

    std::map<TypeScrew, int> introduced;
    const DataScrewSpecial& table = PlayerDataManager::DataScrewSpecial();
    // The entry for level n names the type that opens in stage n + 1: entry 1 is compared with
    // stage 2.
    for (int level = 1; level <= table.CapLevel; ++level)
        introduced[table.GetScrewSpecial(level).typeScrewUnlock] = level + 1;
    EXPECT_EQ(introduced, firstSeen);
}

} // namespace
} // namespace game
