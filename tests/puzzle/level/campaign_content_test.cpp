#include <gmock/gmock.h>

#include "core/flow/stage_data.h"
#include "engine/assets/json.h"
#include "progression/new_screws/data_screw_special.h"
#include "puzzle/level/level_file.h"

namespace game {
namespace {

/// The kinds of special screw in a level; none in a level of another mode.
std::set<TypeScrew> SpecialScrewsOf(int number) {
    const Json file = Json::Load(fmt::format("levels/Level{}.json", number));
    if (!BoardKindOf(file["mode"].String())) return {};
    const std::map<ScrewTrait, TypeScrew> types = {
        {ScrewTrait::Bomb, TypeScrew::Boom},  {ScrewTrait::Ice, TypeScrew::Ice},
        {ScrewTrait::Hatch, TypeScrew::Lock}, {ScrewTrait::Chain, TypeScrew::Chain},
        {ScrewTrait::Key, TypeScrew::Key},    {ScrewTrait::Tangle, TypeScrew::Tangle}};
    std::set<TypeScrew> found;
    for (const LevelScrew& screw : ParseLevel("level", file).screws) {
        if (screw.star) found.insert(TypeScrew::Star);
        if (screw.trait != ScrewTrait::None) found.insert(types.at(screw.trait));
    }
    return found;
}

TEST(CampaignContent, EachSpecialScrewFirstComesAloneInTheOpenerThatItsNoticeNames) {
    const StageData campaign = StageTable::Load().campaigns[0];
    std::map<TypeScrew, int> firstLevels;
    for (const Stage& stage : campaign.Stages) {
        for (int level : stage.Levels) {
            for (TypeScrew type : SpecialScrewsOf(level)) firstLevels.emplace(type, level);
        }
    }

    const auto notices = DataScrewSpecial::Read(Json::Load("tables/special_screws.json")["campaigns"][0]);
    EXPECT_EQ(firstLevels.size(), notices.ListScrewSpecial.size());
    for (const ScrewSpecial& notice : notices.ListScrewSpecial) {
        const int opener = campaign.GetStage(notice.levelUnlock + 1).Levels.front();
        EXPECT_EQ(firstLevels[notice.typeScrewUnlock], opener) << notice.nameScrew;
        EXPECT_THAT(SpecialScrewsOf(opener), testing::ElementsAre(notice.typeScrewUnlock));
    }
}

} // namespace
} // namespace game
