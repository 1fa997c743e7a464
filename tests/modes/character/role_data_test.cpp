/*
 * Checks the data behind the roles: the defaults of each kind, the table the game ships with, and
 * the errors for faulty tables. The first two read finished objects, while the last feeds small
 * JSON texts to the parser and looks for the place of the fault in the message.
 */
#include "modes/character/roles/role_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/content.h"
#include "engine/assets/json.h"

namespace game {
namespace {

TEST(RoleData, StartsWithTheDefaultsOfEachKind) {
    const ConeFOVData cone;
    EXPECT_EQ(std::tuple(cone.Fov(), cone.ViewDistance(), cone.RayCount(), cone.AttackRangeScale(),
                         cone.CoolDownInterval(), cone.Damage()),
              std::tuple(75.0f, 7.0f, 50, 1.0f, 0.5f, 27.0f));
    // Only the three values given change; the damage keeps its default of 27.
    const ConeFOVData made(40, 3, 9);
    EXPECT_EQ(std::tuple(made.Fov(), made.ViewDistance(), made.RayCount(), made.Damage()),
              std::tuple(40.0f, 3.0f, 9, 27.0f));
    EXPECT_EQ(EmptyData().CoolDownInterval(), 0);
    EXPECT_EQ(GunData().CoolDownInterval(), 0.5f);
    EXPECT_EQ(RectangleFOVData().AttackRangeScale(), Vec2(1, 1));
}

TEST(RoleData, EveryRoleOfTheTableIsReadAndItsFiguresAndWeaponsExist) {
    const auto& roles = RoleTable::All();
    // A lower bound, so roles can be added to the table without touching this test.
    EXPECT_GE(roles.size(), 8u);
    for (const Role role : {Role::Human, Role::Police, Role::Daddy, Role::Baby})
        ASSERT_NE(RoleTable::Find(role), nullptr);
    // The data is held through a base pointer, so the cast also proves the kind: an entry of
    // another kind gives null.
    const auto* human = dynamic_cast<const ConeFOVData*>(RoleTable::Find(Role::Human)->data.get());
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->RayCount(), 50);
    EXPECT_TRUE(dynamic_cast<const GunData*>(RoleTable::Find(Role::Sniper)->data.get())->FireWithScope());
    for (const auto& [role, entry] : roles) {
        EXPECT_TRUE(ContentExists("models/" + entry.figure + ".json"))
            << EnumName(role) << ": " << entry.figure;
    }
}

TEST(RoleData, ATableWithAFaultIsRefusedWithThePlace) {
    // Each table holds one fault. The expected text begins with the path to it, list entries
    // counted from 0, as in skill[0].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Human": {"kind": "cone", "figure": "f", "rayCount": 1}})",
         "roles.Human.rayCount: a cone needs at least 2 rays"},
        {R"({"Human": {"kind": "cone", "figure": "f", "fov": 0}})", "roles.Human.fov: must be above 0"},
        {R"({"Human": {"kind": "gun", "figure": "f", "rayCount": 5}})",
         "roles.Human.rayCount: is not a member of gun"},
        {R"({"Human": {"kind": "laser", "figure": "f"}})", "roles.Human.kind: must be cone"},
        {R"({"Hero": {"kind": "empty", "figure": "f"}})", "roles.Hero: is no role"},
        {R"({"Human": {"kind": "empty"}})", "roles.Human.figure"},
        {R"({"Human": {"kind": "empty", "figure": "f", "skill": ["Laser"]}})", "roles.Human.skill[0]"},
        {R"({})", "names no role"},
    };
    for (const auto& [roles, problem] : cases) {
        // The case text is wrapped in a "roles" member, which is why the paths start with
        // "roles.".
        const Json file = Json::Parse(std::string(R"({"roles": )") + roles + "}", "roles.json");
        // Only a part of the message is matched, so its wording around that part may change.
        EXPECT_THAT([&] { RoleTable::Parse(file); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)))
            << roles;
    }
}

} // namespace
} // namespace game
