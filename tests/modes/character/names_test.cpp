#include <gtest/gtest.h>

#include <set>

#include "economy/profile/profile_helper.h"
#include "economy/rankings/name_generator.h"
#include "engine/scene/scene.h"
#include "modes/character/character/character.h"

namespace game {
namespace {

Character& Figure() {
    return ActiveScene().Create("figure").Add<Character>();
}

TEST(CharacterNames, KeepsOneNicknameAFigureUntilForgottenAndNeverShares) {
    Character& a = Figure();
    Character& b = Figure();
    // Asked before Init, there is still a table to keep them in.
    const std::string first = NameUtil::GetName(a);
    EXPECT_EQ(NameUtil::GetName(a), first);
    EXPECT_NE(NameUtil::GetName(b), first);
    Character& player = Figure();
    player.SetIsPlayer(true);
    NameUtil::SetPlayerName("Robin");
    EXPECT_EQ(NameUtil::GetName(player), "Robin");
    NameUtil::Init();
    const std::string again = NameUtil::GetName(a);
    EXPECT_EQ(NameUtil::GetName(a), again);
}

// A role's word ("Duck" is in the table) is never a figure's name, however many figures are named: beside
// the role card it would read as what the figure is.
TEST(CharacterNames, RepeatsANameOnlyOnceEveryNameIsTakenAndNeverGivesARolesWord) {
    const std::vector<std::string>& table = NameGenerator::Names();
    std::set<std::string> roleWords;
    for (const Role role : EnumValues<Role>()) roleWords.insert(EnumName(role));
    std::set<std::string> usable;
    for (const std::string& name : table)
        if (!roleWords.contains(name)) usable.insert(name);
    ASSERT_LT(usable.size(), std::set<std::string>(table.begin(), table.end()).size())
        << "a role word to skip";
    const size_t distinct = usable.size();
    NameUtil::Init();
    std::set<std::string> names;
    for (size_t i = 0; i < distinct; ++i) names.insert(NameUtil::GetName(Figure()));
    EXPECT_EQ(names, usable);
    // One more figure than names: it gets a name that another holds, and the draw ends.
    const std::string repeat = NameUtil::GetName(Figure());
    EXPECT_TRUE(names.contains(repeat));
}

} // namespace
} // namespace game
