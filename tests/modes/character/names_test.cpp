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

TEST(CharacterNames, RepeatsANameOnlyOnceEveryNameIsTaken) {
    const std::vector<std::string>& table = NameGenerator::Names();
    const size_t distinct = std::set<std::string>(table.begin(), table.end()).size();
    NameUtil::Init();
    std::set<std::string> names;
    for (size_t i = 0; i < distinct; ++i) names.insert(NameUtil::GetName(Figure()));
    EXPECT_EQ(names.size(), distinct);
    // One more figure than names: it gets a name that another holds, and the draw ends.
    const std::string repeat = NameUtil::GetName(Figure());
    EXPECT_TRUE(names.contains(repeat));
}

} // namespace
} // namespace game
