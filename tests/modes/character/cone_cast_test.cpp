// The cones cast all their rays at once, testing the nearest colliders first and stopping once the rest lie
// beyond what a ray has met. In a real room, with doors, walls and figures, that must meet exactly what each
// ray meets when cast alone.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/assets/json.h"
#include "engine/frames.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/scene.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"
#include "modes/character/round/arena_door.h"

namespace game {
namespace {

// A wall across the room at z = 1 with a doorway between x = -1 and 1, a closet against the east wall.
constexpr const char* kRoom = R"({"mode": "arena", "size": [10, 10], "time": 60,
    "player": {"role": "Police", "at": [0, -3]},
    "walls": [{"at": [-3, 1], "size": [4, 0.3]}, {"at": [3, 1], "size": [4, 0.3]}],
    "doors": [{"at": [0, 1], "along": "x"}],
    "figures": [{"role": "Baby", "at": [4, 4]}]})";

struct Case {
    const char* what;
    Vec3 at;
    float yaw; ///< degrees about +y
    bool doorOpen;
    float scaleRatio;
    Vec3 shake; ///< the cone object's scale
};

/// What each of the cone's rays meets cast on its own, as the cone aims them.
std::vector<std::optional<RaycastHit>> CastOneByOne(const Character& character, const FieldOfView& cone) {
    const int rays = cone.RayCount();
    const float fov = cone.FovAngle();
    const float step = fov / static_cast<float>(rays - 1);
    float angle = 90 + fov / 2;
    const Object& eye = cone.transform();
    std::vector<std::optional<RaycastHit>> hits;
    for (int k = 0; k < rays; ++k) {
        const Vec3 direction = eye.Rotation() * Vec3(std::cos(Radians(angle)), 0, std::sin(Radians(angle)));
        hits.push_back(Physics3D::Raycast({eye.Position(), direction}, cone.ViewDistance(),
                                          character.FOVBlockLayer(), QueryTriggers::Ignore));
        angle -= step;
    }
    return hits;
}

TEST(ConeCast, EveryConeMeetsWhatItsRaysMeetOneByOne) {
    RunSeconds(1); // past the door's first opening time
    const ArenaLayout layout = ParseArenaLayout(Json::Parse(kRoom, "a"));
    CharacterArena& arena = CharacterArena::Build(ActiveScene(), layout.shape);
    ArenaDoor& door = ArenaDoor::Build(arena.object, layout.doors.at(0), arena);
    PlayerWithHealth& player = arena.Player();
    // Beyond the doorway, one at the end of the western wall, half hidden by it; a hunter looking back.
    Character& runner = arena.Spawn(Role::Baby, {0.2f, 0, 3.2f});
    Character& atEdge = arena.Spawn(Role::Baby, {-1.3f, 0, 2.9f});
    Character& hunter = arena.Spawn(Role::Police, {-0.6f, 0, 3.6f}, 200);
    for (Character* still : {&runner, &atEdge, &hunter}) still->SetCanMove(false);
    RunFrames(2);
    ASSERT_FALSE(door.IsOpen());
    player.object.SetPosition({0, 0, -0.2f});
    RunSeconds(1);
    ASSERT_TRUE(door.IsOpen());
    // The cases that want the door shut come last: the player walks away and it shuts.
    const Case cases[] = {
        {"through the open door", {0, 0, -1}, 0, true, 1, Vec3(1)},
        {"at the wall's edge", {-2.2f, 0, -1.5f}, 35, true, 1, Vec3(1)},
        {"along the wall", {-4.6f, 0, 0.6f}, 90, true, 1, Vec3(1)},
        {"grown", {0.4f, 0, -2}, -10, true, 2, Vec3(1)},
        {"shaken", {0.3f, 0, -1.2f}, 5, true, 1, {1.8f, 1, 1.3f}},
        {"behind the shut door", {0, 0, -1}, 0, false, 1, Vec3(1)},
        {"grown behind the shut door", {0.5f, 0, -0.8f}, -15, false, 1.6f, {0.6f, 1, 1.4f}},
    };
    int figuresSeen = 0;
    for (const Case& c : cases) {
        if (!c.doorOpen && door.IsOpen()) {
            player.object.SetPosition({0, 0, -4.5f});
            RunSeconds(1.5);
            ASSERT_FALSE(door.IsOpen()) << c.what;
        }
        player.object.SetPosition(c.at).SetRotation(glm::angleAxis(Radians(c.yaw), Vec3(0, 1, 0)));
        player.SetScaleRatio(c.scaleRatio);
        player.fovMeshFilter->SetLocalScale(c.shake);
        for (const auto& figure : arena.Figures()) {
            Character& character = *figure.character;
            FieldOfView& cone = *figure.cone;
            if (cone.RayCount() < 2) continue;
            cone.DrawFieldOfView();
            const std::vector<std::optional<RaycastHit>> alone = CastOneByOne(character, cone);
            std::set<const Character*> met;
            for (int k = 0; k < std::ssize(alone); ++k) {
                const std::string where =
                    std::string(c.what) + ", " + character.object.name + ", ray " + std::to_string(k);
                if (!alone[k]) {
                    // Unmet, the ray runs its whole length in the fan's own space, shake and all.
                    EXPECT_NEAR(glm::length(cone.Vertices()[k + 1]), cone.ViewDistance(), 1e-3f) << where;
                    continue;
                }
                EXPECT_LT(glm::distance(cone.transform().ToWorld(cone.Vertices()[k + 1]), alone[k]->point),
                          1e-3f)
                    << where;
                const Character* holder = alone[k]->collider->object.GetInParents<Character>();
                if (FieldOfView::CheckCharacter(alone[k]->collider->object) && holder &&
                    holder != &character && holder->IsAlive() && holder->CanDie())
                    met.insert(holder);
            }
            std::set<const Character*> seen;
            for (const Ref<Character>& listed : cone.Characters()) seen.insert(listed.Get());
            EXPECT_EQ(seen, met) << c.what << ", " << character.object.name;
            figuresSeen += std::ssize(seen);
        }
    }
    EXPECT_GT(figuresSeen, 4) << "the cases see figures, not only walls";
}

} // namespace
} // namespace game
