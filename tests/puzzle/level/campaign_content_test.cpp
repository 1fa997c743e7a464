/*
 * Checks the level files and stage tables against the rules of the campaign: where special screws
 * first appear, how stages are made up and how large their levels are, and that numbers and titles
 * are not shared. The tests load the stage table themselves and go from stage to level number to
 * BoardLevel, which parses the file. A level of another mode comes back empty, so callers either
 * skip it or check that it is expected there.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "core/flow/stage_data.h"
#include "engine/assets/json.h"
#include "progression/new_screws/data_screw_special.h"
#include "puzzle/level/level_file.h"

namespace game {
namespace {

/// The level as the board reads it; empty for a level of another mode.
std::optional<LevelFile> BoardLevel(int number) {
    const Json file = Json::Load(fmt::format("levels/Level{}.json", number));
    // The mode is looked at before parsing, so a file of another mode never reaches ParseLevel.
    if (!BoardKindOf(file["mode"].String())) return std::nullopt;
    return ParseLevel(fmt::format("Level{}", number), file);
}

/// The kinds of special screw in a level; none in a level of another mode.
std::set<TypeScrew> SpecialScrewsOf(int number) {
    const std::optional<LevelFile> level = BoardLevel(number);
    if (!level) return {};
    // Bomb and Hatch go by other names on the right, Boom and Lock. A trait that is not listed
    // here makes at() below throw, so a new kind cannot go unnoticed.
    const std::map<ScrewTrait, TypeScrew> types = {
        {ScrewTrait::Bomb, TypeScrew::Boom},  {ScrewTrait::Ice, TypeScrew::Ice},
        {ScrewTrait::Hatch, TypeScrew::Lock}, {ScrewTrait::Chain, TypeScrew::Chain},
        {ScrewTrait::Key, TypeScrew::Key},    {ScrewTrait::Tangle, TypeScrew::Tangle}};
    std::set<TypeScrew> found;
    for (const LevelScrew& screw : level->screws) {
        // The star is a flag apart from the trait, so one screw can add two kinds.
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
            // emplace keeps an existing entry. As stages and their levels are visited in order,
            // the number that stays is that of the first level with this kind.
            for (TypeScrew type : SpecialScrewsOf(level)) firstLevels.emplace(type, level);
        }
    }

    const auto notices = DataScrewSpecial::Read(Json::Load("tables/special_screws.json")["campaigns"][0]);
    // Must come before the loop, where operator[] adds an entry of 0 for a kind that no level has.
    // Equal sizes also mean that no kind goes without a notice.
    EXPECT_EQ(firstLevels.size(), notices.ListScrewSpecial.size());
    for (const ScrewSpecial& notice : notices.ListScrewSpecial) {
        const int opener = campaign.GetStage(notice.levelUnlock + 1).Levels.front();
        EXPECT_EQ(firstLevels[notice.typeScrewUnlock], opener) << notice.nameScrew;
        // A single expected element: the opener has this kind and no other special screw.
        EXPECT_THAT(SpecialScrewsOf(opener), testing::ElementsAre(notice.typeScrewUnlock));
    }
}

TEST(CampaignContent, FiftyStagesOfAnOpenerAndAPictureThenALoopOverTheLastThirty) {
    const StageData campaign = StageTable::Load().campaigns[0];
    // The loop below indexes Stages up to this count, so a wrong count ends the test here.
    ASSERT_EQ(campaign.Count(), 50);
    std::vector<int> loop(30);
    // Indexes count from 0: 20 to 49 stand for stages 21 to 50.
    std::iota(loop.begin(), loop.end(), 20);
    EXPECT_EQ(campaign.IndexStagesLoop, loop) << "stages 21 to 50";

    const Stage& tutorial = campaign.Stages[0];
    EXPECT_EQ(tutorial.typeLevel, TypeLevel::Tutorial);
    ASSERT_THAT(tutorial.Levels, testing::ElementsAre(1));
    EXPECT_TRUE(BoardLevel(1)->tutorial);

    // Screw count of the previous stage's picture if that stage was Hard, otherwise empty.
    std::optional<int> hardScrews;
    for (int number = 2; number <= campaign.Count(); ++number) {
        SCOPED_TRACE(fmt::format("stage {}", number));
        const Stage& stage = campaign.Stages[number - 1];
        ASSERT_EQ(stage.Levels.size(), 2u);
        EXPECT_EQ(stage.Levels[0], number);
        // True for 10, 15, 20 and so on up to 50; stage 5 is still Normal.
        const bool hard = number >= 10 && number % 5 == 0;
        EXPECT_EQ(EnumName(stage.typeLevel), EnumName(hard ? TypeLevel::Hard : TypeLevel::Normal));

        // From 23 on, the openers of stages ending in 3, 4, 8 and 9 belong to other modes.
        const bool otherMode = number >= 23 && std::set{3, 4, 8, 9}.contains(number % 10);
        const std::optional<LevelFile> opener = BoardLevel(stage.Levels[0]);
        // Checks both directions: stage 23 must not have a board level as its opener, and stage 25
        // must have one.
        EXPECT_EQ(opener.has_value(), !otherMode);
        if (opener) {
            EXPECT_EQ(opener->kind, BoardKind::Main);
            EXPECT_FALSE(opener->tutorial);
            EXPECT_THAT(opener->screws.size(), testing::AllOf(testing::Ge(6u), testing::Le(18u)));
        }

        const std::optional<LevelFile> picture = BoardLevel(stage.Levels[1]);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->kind, BoardKind::Main);
        EXPECT_FALSE(picture->tutorial);
        EXPECT_GE(picture->screws.size(), 18u);
        if (hardScrews) {
            EXPECT_LT(int(picture->screws.size()), *hardScrews) << "an easier stage after a Hard one";
        }
        // Set after the comparison, so it is the next stage that gets compared. Stage 11 must have
        // fewer screws than stage 10; stage 11 then clears the value, and stage 12 is free.
        hardScrews = hard ? std::optional(int(picture->screws.size())) : std::nullopt;
    }
    // Both pictures can be dereferenced here because the loop has already asserted that they
    // exist.
    EXPECT_LE(BoardLevel(campaign.Stages[1].Levels[1])->screws.size(), 21u) << "the first picture is small";
    EXPECT_GE(BoardLevel(campaign.Stages.back().Levels[1])->screws.size(), 70u) << "the last is large";
}

TEST(CampaignContent, SpecialAndComboDashStagesAreOneLevelOfTheirOwnBoard) {
    const StageTable table = StageTable::Load();
    const std::vector<std::tuple<const StageData*, int, BoardKind>> lists = {
        {&table.special, 4, BoardKind::Special}, {&table.comboDash, 12, BoardKind::ComboDash}};
    for (const auto& [list, count, kind] : lists) {
        ASSERT_EQ(list->Count(), count);
        for (const Stage& stage : list->Stages) {
            ASSERT_EQ(stage.Levels.size(), 1u);
            const std::optional<LevelFile> level = BoardLevel(stage.Levels[0]);
            ASSERT_TRUE(level.has_value()) << stage.Levels[0];
            // Compares modes, not kinds, so two kinds that share a mode would count as equal.
            EXPECT_EQ(ModeOf(level->kind), ModeOf(kind)) << level->title;
        }
    }
}

TEST(CampaignContent, EveryLevelHasANumberOfItsOwnAndEveryPictureATitleOfItsOwn) {
    const StageTable table = StageTable::Load();
    // Pointers into the table, which has to outlive the list.
    std::vector<const StageData*> lists = {&table.special, &table.comboDash, &table.daily};
    for (const StageData& campaign : table.campaigns) lists.push_back(&campaign);
    std::map<int, int> uses;
    std::map<std::string, int> titles;
    for (const StageData* list : lists) {
        for (const Stage& stage : list->Stages) {
            for (int level : stage.Levels) {
                // Only the first use counts the title. A level listed twice is then reported once,
                // by its number, and not also as a repeated title.
                if (uses[level]++ > 0) continue;
                if (const std::optional<LevelFile> board = BoardLevel(level)) ++titles[board->title];
            }
        }
    }
    for (const auto& [level, count] : uses) EXPECT_EQ(count, 1) << "Level" << level;
    for (const auto& [title, count] : titles) EXPECT_EQ(count, 1) << title;
}

} // namespace
} // namespace game
