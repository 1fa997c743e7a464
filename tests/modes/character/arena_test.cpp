#include "modes/character/arena/character_arena.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/scene/layers.h"
#include "engine/animation/animator.h"
#include "engine/frames.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/world_anchor.h"
#include "modes/character/arena/arena_camera_fit.h"
#include "modes/character/boosters/vision_reveal.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"
#include "modes/character/hud/cooldown_sprite.h"
#include "modes/character/pet/pet_controller.h"
#include "modes/character/ragdoll/blood_controller.h"
#include "modes/character/ragdoll/ragdoll_controller.h"
#include "modes/character/skins/skin_changer.h"
#include "platform/input.h"
#include "screens/kit/palette.h"

namespace game {
namespace {

std::vector<std::string> Seen(const CharacterArena& arena, const Character& looker) {
    FieldOfView& cone = arena.ConeOf(looker);
    cone.DrawFieldOfView();
    std::vector<std::string> names;
    for (const auto& seen : cone.Characters()) {
        if (std::find(names.begin(), names.end(), seen->object.name) == names.end())
            names.push_back(seen->object.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CharacterArena, FiguresWalkRoundTheWallsOnTheMesh) {
    CharacterArena& arena = CharacterArena::Build(ActiveScene());
    Character& police = arena.Spawn(Role::Police, {5, 0, 3});
    const Vec3 goal(-5, 0, 2);
    ASSERT_TRUE(arena.RunTo(police, goal));
    for (int frame = 0; frame < 10 * 60; ++frame) {
        RunFrames(1);
        const Vec3 at = police.object.Position();
        // Never through the block that stands across x = -3.
        EXPECT_FALSE(std::abs(at.x + 3) < 0.3f && at.z > -1 && at.z < 3) << at.x << ", " << at.z;
    }
    EXPECT_LT(glm::distance(police.object.Position(), goal), 0.3f);
}

TEST(CharacterArena, ConesListWhoIsInFrontAndNotBehindWallsOrBehindTheLooker) {
    CharacterArena& arena = CharacterArena::Build(ActiveScene());
    // Facing west (-x) from the middle, with the block at x = -3 in between some of them.
    Character& police = arena.Spawn(Role::Police, {0, 0, 1}, -90);
    arena.Spawn(Role::Sister, {-1.5f, 0, 1.4f});
    arena.Spawn(Role::Baby, {-5, 0, 1});
    arena.Spawn(Role::Grandpa, {3, 0, 1});
    Character& mommy = arena.Spawn(Role::Mommy, {-2.2f, 0, 0});
    RunFrames(1);
    EXPECT_EQ(Seen(arena, police), (std::vector<std::string>{"Mommy5", "Sister2"}));
    mommy.Die(nullptr);
    EXPECT_EQ(Seen(arena, police), (std::vector<std::string>{"Sister2"})) << "the dead are not listed";
}

TEST(CharacterArena, AHitSplashesThePlayerAndAKillLaysTheVictimDownInPaint) {
    CharacterArena& arena = CharacterArena::Build(ActiveScene());
    PlayerWithHealth& player = arena.Player();
    const Vec3 at = player.object.Position();
    Character& police = arena.Spawn(Role::Police, at + Vec3(0, 0, 2), 180);
    Character& sister = arena.Spawn(Role::Sister, at + Vec3(0.6f, 0, 4));
    RunFrames(2);

    EXPECT_EQ(arena.Strike(police), 0) << "the player survives a hit";
    EXPECT_EQ(player.CurrentHealth(), 4);
    ASSERT_NE(player.HeathBar(), nullptr);
    EXPECT_FLOAT_EQ(player.HeathBar()->Value(), 0.8f);
    EXPECT_TRUE(player.HeathBar()->Anchor()->IsShown()) << "over the player's head, facing the camera";
    EXPECT_TRUE(player.bloodSplashFX->Get<BloodController>()->IsRunning());

    // The player turns round and strikes.
    player.object.SetRotation(kNoRotation);
    EXPECT_EQ(Seen(arena, player), (std::vector<std::string>{"Police1", "Sister2"}));
    EXPECT_EQ(arena.Strike(player), 2);
    EXPECT_FALSE(police.IsAlive() || sister.IsAlive());
    RagdollController& ragdoll = *sister.ragdollController;
    EXPECT_TRUE(ragdoll.Active());
    const Vec3 standing = ragdoll.Hip()->object.Position();
    RunSeconds(0.5f);
    ASSERT_TRUE(arena.LastStain());
    const Vec3 stain = arena.LastStain()->Position();
    EXPECT_TRUE(arena.LastStain()->IsActive());
    EXPECT_NEAR(stain.y, 0.01f, 0.05f) << "the paint finds the mesh";
    EXPECT_LT(
        glm::distance(Vec2(stain.x, stain.z), Vec2(sister.object.Position().x, sister.object.Position().z)),
        0.5f);
    RunSeconds(2.3f);
    EXPECT_FALSE(ragdoll.IsFrozen());
    EXPECT_TRUE(ragdoll.FigureRagdoll()->IsResting()) << "it has come to rest before the freeze";
    EXPECT_LT(ragdoll.Hip()->object.Position().y, standing.y - 0.15f) << "it lies down";
    RunSeconds(0.3f);
    EXPECT_TRUE(ragdoll.IsFrozen());
    const Vec3 lying = ragdoll.Hip()->object.Position();
    RunSeconds(1);
    EXPECT_EQ(ragdoll.Hip()->object.Position(), lying);

    // Renewed, it stands up in its pose again.
    sister.Renew();
    EXPECT_FALSE(ragdoll.Active());
    EXPECT_NEAR(glm::distance(ragdoll.Hip()->object.Position(), standing), 0, 1e-3f);
}

// A figure thrown down takes its shadow along rather than leave it where it was struck.
TEST(CharacterArena, AFallenFiguresShadowLiesUnderItsBody) {
    CharacterArena& arena = CharacterArena::Build(ActiveScene());
    PlayerWithHealth& player = arena.Player();
    Character& police = arena.Spawn(Role::Police, player.object.Position() + Vec3(0, 0, 1.5f), 180);
    RunFrames(2);
    Object* shadow = police.object.Find("shadow");
    ASSERT_NE(shadow, nullptr);
    const auto flat = [](Vec3 at) { return Vec2(at.x, at.z); };
    EXPECT_LT(glm::distance(flat(shadow->Position()), flat(police.object.Position())), 0.2f) << "standing";

    player.object.SetRotation(kNoRotation);
    ASSERT_TRUE(player.Kill(police));
    RunSeconds(1.5f);
    const Vec3 hips = police.ragdollController->Hip()->object.Position();
    ASSERT_GT(glm::distance(flat(hips), flat(police.object.Position())), 0.3f)
        << "thrown from where it stood";
    EXPECT_LT(glm::distance(flat(shadow->Position()), flat(hips)), 1e-3f);
    EXPECT_NEAR(shadow->Position().y, police.object.Position().y, 1e-4f) << "on the ground";
}

// While the vision is on, every standing figure is marked over the world: those that the camera cannot see,
// behind a wall or under a roof, as silhouettes, and those in view with a faint glow.
TEST(CharacterArena, VisionMarksEveryStandingFigureAndDrawsTheHiddenOverTheWorld) {
    CharacterArena& arena = CharacterArena::Build(ActiveScene());
    Camera& camera = *arena.ViewCamera();
    camera.object.Get<ArenaCameraFit>()->SetEnabled(false);
    // Low beside the test room's wall at x -3 (z -1 to 3, 1.2 m high), looking across it towards -x.
    camera.object.SetPosition({0, 0.3f, 1}).SetRotation(FromEuler({0, -90, 0}));
    Character& behindWall = arena.Spawn(Role::Police, {-5, 0, 1});
    Character& inView = arena.Spawn(Role::Sister, {-2, 0, -2.5f});
    Character& underRoof = arena.Spawn(Role::Baby, {4.5f, 0, 4.5f});
    VisionReveal& reveal = ActiveScene().Create("reveal").Add<VisionReveal>(camera, MaskOf(layers::kDefault));
    reveal.roofs.push_back({{4, 4}, {5, 5}});
    Canvas& canvas = ActiveScene().Create("canvas").Add<Canvas>();
    reveal.MarkOn(canvas.object);
    for (Character* figure : {&behindWall, &inView, &underRoof}) reveal.Watch(*figure, palette::kWarning);
    // Each one's mark over its head, inside the window wherever it stands: the roofed one is behind the
    // camera.
    const auto marksInside = [&] {
        std::vector<Character*> inside;
        for (Character* figure : {&behindWall, &inView, &underRoof}) {
            const Object* mark = canvas.object.Find("VisionMarks/" + figure->object.name + "Mark");
            const WorldAnchor* anchor = mark ? mark->Get<WorldAnchor>() : nullptr;
            if (anchor && mark->IsActiveInTree() && anchor->IsShown() &&
                ViewBounds().Contains(Vec2(mark->Position())))
                inside.push_back(figure);
        }
        return inside;
    };
    const auto silhouettes = [&] {
        DrawList list;
        camera.Record(list);
        return std::ranges::count_if(list.Commands(), [](const DrawList::Command& command) {
            const auto* mesh = std::get_if<DrawList::MeshShape>(&command.shape);
            return mesh && !mesh->solid && mesh->paint.additive;
        });
    };
    RunFrames(1);
    EXPECT_FALSE(reveal.IsEnabled()) << "off until the vision is on";
    EXPECT_EQ(silhouettes(), 0);

    reveal.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(reveal.Revealed(), (std::vector<Character*>{&behindWall, &underRoof}));
    EXPECT_EQ(reveal.Marked(), (std::vector<Character*>{&behindWall, &inView, &underRoof}));
    EXPECT_EQ(marksInside(), reveal.Marked());
    const long drawn = silhouettes();
    EXPECT_GT(drawn, 6) << "each of their parts, drawn flat after the world";
    arena.Player().Kill(behindWall);
    RunFrames(1);
    EXPECT_EQ(reveal.Revealed(), std::vector<Character*>{&underRoof}) << "the fallen are not shown";
    EXPECT_EQ(reveal.Marked(), (std::vector<Character*>{&inView, &underRoof}));
    EXPECT_EQ(marksInside(), reveal.Marked());
    EXPECT_LT(silhouettes(), drawn);
}

TEST(CharacterArena, ThePlayerWearsAHatHoldsItsWeaponAndIsTrailedByItsPet) {
    CharacterArena& arena = CharacterArena::Build(ActiveScene());
    PlayerWithHealth& player = arena.Player();
    ASSERT_NE(player.SkinChanger(), nullptr);
    EXPECT_NE(player.SkinChanger()->WornHat(), nullptr);
    EXPECT_NE(player.object.Find("model/hips/body/armRight/handRight/weapon"), nullptr);
    const Ref<PetController> pet = player.PetController();
    ASSERT_TRUE(pet);
    ASSERT_TRUE(arena.RunTo(player, {4, 0, 3}));
    RunSeconds(6);
    EXPECT_LT(glm::distance(pet->object.Position(), player.object.Position()), 4.5f) << "it keeps up";
    EXPECT_GT(glm::distance(pet->object.Position(), player.object.Position()), 0.5f) << "from behind";

    // The same id keeps the pet; another that no pet has leaves none; -1 takes it away.
    player.InitPet(0);
    EXPECT_EQ(player.PetController(), pet.Get());
    player.InitPet(1);
    ASSERT_NE(player.PetController(), nullptr);
    EXPECT_NE(player.PetController(), pet.Get());
    player.InitPet(-1);
    EXPECT_EQ(player.PetController(), nullptr);
    player.InitPet(9);
    EXPECT_EQ(player.PetController(), nullptr);
}

/// Each figure struck down from behind, standing or in a run: where each of its parts lies when the freeze
/// comes, after it has lain still for the last 0.4 s of its fall. The frames are physics steps, so that every
/// run steps at the same moments of its fall.
std::vector<Vec3> FallOf(Role role, bool running) {
    const auto run = [](float seconds) {
        for (int step = 0; step < RoundToInt(seconds / Time::kFixedStep); ++step) RunFrame(Time::kFixedStep);
    };
    // Someone is at the controls, or the figures' looping clips would come to rest as idle decoration does.
    static float pointer = 0;
    platform::FeedPointerMove({pointer += 10, 10});
    CharacterArena& arena = CharacterArena::Build(ActiveScene());
    Character& victim = arena.Spawn(role, {1, 0, 1}, 30);
    Character& killer = arena.Spawn(Role::Police, {0, 0, -1});
    EXPECT_TRUE(!running || arena.RunTo(victim, {-1, 0, 4}));
    run(running ? 1 : 0.2f);
    EXPECT_TRUE(killer.Kill(victim));
    const RagdollController& ragdoll = *victim.ragdollController;
    const auto pose = [&ragdoll] {
        std::vector<Vec3> places;
        for (const auto& bone : ragdoll.RagdollRigidbodies()) places.push_back(bone->object.Position());
        return places;
    };
    run(2.56f);
    const std::vector<Vec3> still = pose();
    run(0.4f);
    EXPECT_FALSE(ragdoll.IsFrozen());
    EXPECT_TRUE(ragdoll.IsAsleep());
    EXPECT_EQ(pose(), still) << "nothing moves in the last 0.4 s before the freeze";
    EXPECT_LT(ragdoll.Hip()->object.Position().y, 0.4f) << "it lies down";
    run(0.1f);
    EXPECT_TRUE(ragdoll.IsFrozen());
    const std::vector<Vec3> lying = pose();
    ActiveScene().Close();
    RunFrame(Time::kFixedStep);
    return lying;
}

TEST(CharacterArena, EveryFigureFallsTheSameWayEachTimeAndLiesStillBeforeTheFreeze) {
    // A role of each of the five figures: the player, the hunter, the zombie, the seeker and the runner.
    for (const Role role : {Role::Human, Role::Police, Role::Bat, Role::Daddy, Role::Sister}) {
        for (const bool running : {false, true}) {
            SCOPED_TRACE(EnumName(role) + (running ? " running" : " standing"));
            const std::vector<Vec3> first = FallOf(role, running);
            const std::vector<Vec3> second = FallOf(role, running);
            ASSERT_EQ(first.size(), second.size());
            EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0)
                << "the same fall, bit for bit";
        }
    }
}

} // namespace
} // namespace game
