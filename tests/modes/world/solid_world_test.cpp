/*
 * Plays one move in a level built from 3D bodies and checks that holes, undo and winning work
 * there as they do in 2D. The level is put together without the usual frame, so the builder adds
 * the manager, the 3D mechanics and the world itself and links them. Rays then show which hole has
 * a solid collider before the move, after it and after the undo.
 */
#include "core/scene/layers.h"
#include "engine/physics/physics_3d.h"
#include "modes/world/fall_back_plane.h"
#include "modes/world/world_api.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/commands/pin_commands.h"
#include "puzzle/commands/screw.h"
#include "puzzle/physics/physic_mechanics.h"
#include "support/flow_fixture.h"

namespace game {
namespace {

/// In three dimensions: a bar that hangs by one ring on a pin in hole 0, and an empty hole 1.
void BuildSolidLevel(Scene& scene) {
    auto& level = scene.Create("LevelManager").Add<LevelManager>();
    level.object.Add<PhysicMechanics>();
    auto& world = scene.Create("World").Add<WorldAPI>();
    level.worldAPI = world;
    for (float x : {0, 2})
        world.holes.emplace_back(scene.Create("Hole").SetLayer(layers::kHole).SetPosition({x, 0, 4}));
    world.AllPins.emplace_back(scene.Create("Pin").SetPosition({0, 0, 3}).Add<Screw>().object);
    world.AllPins[0]->Add<SphereCollider3D>(0.1f);

    Object& bar = scene.Create("Bar").SetPosition({0, 0, 3.6f});
    bar.tag = tags::kBar;
    Object& ring = bar.CreateChild("Ring").SetLayer(layers::kRings[0]);
    ring.Add<SphereCollider3D>(0.05f);
    Object& link = bar.CreateChild("Link").SetLayer(layers::kLinks[0]).SetLocalPosition({0, -0.5f, 0});
    link.Add<CapsuleCollider3D>(0.1f, 0.6f);
    link.Add<Body3D>();
    auto& hinge = link.Add<HingeJoint3D>();
    // The link's centre is 0.5 below the ring, so an anchor 0.5 above that centre puts the hinge
    // on the ring itself.
    hinge.anchor = {0, 0.5f, 0};
    hinge.connectedBody = ring.Add<Body3D>(1.0f, true);
    world.AllChains = {bar};

    Object& plane = scene.Create("FallPlane").Add<FallBackPlane>(-3).object;
    // As a trigger the box reports the bar that enters it without stopping its fall.
    plane.Add<BoxCollider3D>(Vec3(20, 10, 20)).isTrigger = true;
}

using SolidWorldTest = FlowTest;

TEST_F(SolidWorldTest, AMovedPinTakesTheHolesColliderAlongAndItsBarFallsToWinAChallenge) {
    Preferences::SetInt("FirstTime", 1);
    Start();
    SetSceneCatalogue(BuildSolidLevel);
    Manager().SetIsAutoStart(true);
    Manager().LoadStage(Stage{.Levels = {1, 1}}, false);
    WaitForLevel();
    Manager().SetGameMode(GameMode::Challenge);
    WorldAPI& world = *LevelManager::Instance()->worldAPI;
    world.SetupHoles();
    const auto solidHoles = [&] {
        std::string found;
        for (const Object* hole : world.holes) {
            Object* hit = nullptr;
            // The ray starts 1 in front of the hole and 0.2 below its centre. With a length of 2
            // it runs from z = 3 to z = 5, through the hole's plane at 4.
            const Ray ray{hole->Position() + Vec3(0, -0.2f, -1), {0, 0, 1}};
            found += IPhysicMechanic::Current()->Raycast(ray, hit, 2, MaskOf(layers::kHole)) ? 'x' : '-';
        }
        return found;
    };
    // The bar first has to hang for a while without falling or winning, otherwise the win at the
    // end would prove nothing.
    Wait(2);
    EXPECT_EQ(solidHoles(), "x-");
    EXPECT_EQ(LevelManager::Instance()->Result(), LevelResult::NotDecided);

    CommandStack& stack = *CommandStack::Instance();
    stack.PushCommand(
        std::make_shared<MoveCommand>(*world.AllPins[0]->Get<Screw>(), *world.holes[0], *world.holes[1]),
        QueueType::Sequence);
    Wait(0.4);
    EXPECT_EQ(solidHoles(), "-x");
    // Undo puts pin and collider back at once, but the bar has already been let go. It keeps
    // falling and still wins the level.
    stack.UndoLastCommand();
    EXPECT_EQ(solidHoles(), "x-");
    WaitUntil([] { return LevelManager::Instance()->Result() == LevelResult::Win; }, 3);
}

} // namespace
} // namespace game
