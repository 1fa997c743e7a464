/*
 * Runs a small hand-built 2D pin level through the level manager and checks moves, undo, removal,
 * falling bars, reloading and skins. BuildPinLevel is registered as the scene for every level, so
 * each load gives a fresh copy. Moves are pushed straight onto the command stack instead of being
 * tapped, which skips the checks made on touch. From there the path is the game's own: a pin
 * leaves, its ring lets go, the bar falls to the catch plane and the level is won.
 */
#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/reward_types.h"
#include "core/scene/layers.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "modes/skins/board_controller.h"
#include "modes/world/fall_back_plane.h"
#include "modes/world/world_api.h"
#include "puzzle/boosters/booster.h"
#include "puzzle/build/level_frame.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/commands/pin_commands.h"
#include "puzzle/commands/screw.h"
#include "puzzle/look/skin_data.h"
#include "puzzle/physics/physic_mechanic.h"
#include "support/flow_fixture.h"

namespace game {
namespace {

/// A bar on pins in holes 0 and 1, and two empty holes above it.
void BuildPinLevel(Scene& scene) {
    WorldAPI& world = BuildLevelFrame(scene);
    for (Vec2 at : {Vec2(-0.5f, 0), Vec2(0.5f, 0), Vec2(-0.5f, 1), Vec2(0.5f, 1)}) {
        world.holes.emplace_back(scene.Create("Hole").SetLayer(layers::kHole).SetPosition({at, 4}));
    }
    Object& bar = scene.Create("Bar").SetPosition({0, 0, 3.9f});
    bar.tag = tags::kBar;
    // The link is the bar's only dynamic part at the start. It carries the weight, and both rings
    // are hinged to its body.
    Object& link = bar.CreateChild("Link").SetLayer(layers::kLinks[0]);
    auto& body = link.Add<Body2D>(BodyDef2D{.linearDamping = 2, .angularDamping = 3});
    link.Add<CapsuleCollider2D>(Vec2(-0.5f, 0), Vec2(0.5f, 0), 0.12f);
    for (float x : {-0.5f, 0.5f}) {
        // The rings lie on the same x as holes 0 and 1 and the two pins. Being kinematic they hold
        // the link up, until the loss of a pin frees its ring.
        Object& ring = bar.CreateChild("Ring").SetLayer(layers::kRings[0]).SetLocalPosition({x, 0, 0});
        ring.Add<Body2D>(BodyDef2D{.type = BodyType::Kinematic, .mass = 0.05f});
        ring.Add<CircleCollider2D>(0.05f);
        ring.Add<HingeJoint2D>(&body);
        world.AllPins.emplace_back(scene.Create("Pin").SetPosition({x, 0, 3.8f}).Add<Screw>().object);
    }
    world.AllChains = world.allPhysicChains = {bar};
    // Bars are caught at a height of -3, well below the lowest holes at 0.
    scene.Create("FallPlane").Add<FallBackPlane>(-3).isPinLevel = true;
}

class PinWorldTest : public FlowTest {
protected:
    void SetUp() override {
        // The preference must be set before the game starts, and the scene catalogue before the
        // first load.
        Preferences::SetInt("FirstTime", 1);
        Start();
        SetSceneCatalogue(BuildPinLevel);
        Load();
    }

    // Also called in the middle of a test, to replace a level that still has commands running.
    void Load() {
        Manager().SetIsAutoStart(true);
        Manager().LoadStage(Stage{.Levels = {1}}, false);
        WaitForLevel();
    }

    static WorldAPI& World() { return *LevelManager::Instance()->worldAPI; }
    static CommandStack& Stack() { return *CommandStack::Instance(); }
    static Vec2 PinAt(int pin) { return World().AllPins[pin]->Position(); }
    static bool IsOpen(int hole) {
        return IPhysicMechanic::Current()->CheckHole(World().holes[hole]->Position());
    }

    // With the sequence queue, a second move waits until the first is done. The caller must give
    // the hole the pin is really in, because undo goes back to it.
    static void Move(int pin, int from, int to) {
        Screw& screw = *World().AllPins[pin]->Get<Screw>();
        Stack().PushCommand(std::make_shared<MoveCommand>(screw, *World().holes[from], *World().holes[to]),
                            QueueType::Sequence);
    }
};

TEST_F(PinWorldTest, MovesRunInTurnAndTheLevelIsWonWhenTheBarHasFallen) {
    EXPECT_FALSE(IsOpen(0));
    EXPECT_TRUE(IsOpen(2));
    Move(0, 0, 2);
    Move(1, 1, 3);
    // One move fits into 0.25 seconds, two do not: pin 0 has arrived exactly while pin 1 hasn't
    // started. After 0.65 seconds both are done.
    Wait(0.25);
    EXPECT_EQ(PinAt(0), Vec2(-0.5f, 1));
    EXPECT_EQ(PinAt(1), Vec2(0.5f, 0));
    Wait(0.4);
    EXPECT_EQ(Stack().OldCommandCount(), 2);
    // The two pins are all that may be found on the bolt layer. Anything a move puts there for its
    // own use would be a third hit.
    EXPECT_EQ(Physics2D::OverlapCircleAll(Vec2(0), 5, MaskOf(layers::kBolt)).size(), 2u)
        << "no marker is left";
    WaitUntil([] { return LevelManager::Instance()->Result() == LevelResult::Win; }, 4);
}

TEST_F(PinWorldTest, UndoTakesBackTheLastMoveButNothingFromBeforeARemoval) {
    // Undo with an empty history must do nothing.
    Stack().UndoLastCommand();
    Move(0, 0, 2);
    Wait(0.3);
    Stack().UndoLastCommand();
    EXPECT_EQ(PinAt(0), Vec2(-0.5f, 0));

    Move(0, 0, 2);
    Wait(0.3);
    // The pin that the earlier move refers to goes away here, so that move must leave the history
    // as well.
    World().RemoveBolt(*World().AllPins[0]);
    Wait(0.1);
    EXPECT_EQ(World().AllPins.size(), 1u);
    EXPECT_EQ(Stack().OldCommandCount(), 0);
}

TEST_F(PinWorldTest, EitherUndoBoosterBringsBackABarThatHadFallen) {
    Object& bar = *World().AllChains[0];
    World().AllChains.emplace_back(bar.GetScene().Create("Another")); // Keeps the level from being won.
    Move(0, 0, 2);
    Move(1, 1, 3);
    // A caught bar is switched off, not destroyed, which is why undo can bring it back and the
    // reference stays valid.
    WaitUntil([&] { return !bar.IsActive(); });
    FindFirst<FallBackPlane>()->UndoChainHandler(Booster::Undo_Gold);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_TRUE(FindFirst<FallBackPlane>()->falledChains.empty());
}

TEST_F(PinWorldTest, PartsThatBelongToNoBarBlockAHoleButAreNeitherFreedNorCaught) {
    Scene& scene = World().AllChains[0]->GetScene();
    // Makes a part with no bar as its parent, so code that looks for the owner of a link or ring
    // finds none.
    const auto stray = [&](int layer, Vec3 at, BodyType type) -> Object& {
        Object& part = scene.Create("Stray").SetLayer(layer).SetPosition(at);
        part.Add<Body2D>(BodyDef2D{.type = type});
        part.Add<CircleCollider2D>(0.05f);
        return part;
    };
    stray(layers::kLinks[0], World().holes[3]->Position(), BodyType::Kinematic);
    const Object& ring = stray(layers::kRings[0], World().holes[0]->Position(), BodyType::Kinematic);
    stray(layers::kLinks[1], {0, 0.5f, 3.9f}, BodyType::Dynamic); // Falls into the catch area.
    EXPECT_FALSE(IsOpen(3)) << "it has no ring on the hole";

    // Pin 0 leaves the hole where the stray ring lies, which must not free that ring. The win then
    // has to come from the real bar alone, although a stray link has fallen into the catch area
    // too.
    Move(0, 0, 2);
    Move(1, 1, 0);
    WaitUntil([] { return LevelManager::Instance()->Result() == LevelResult::Win; }, 4);
    EXPECT_TRUE(ring.Get<Body2D>()->IsKinematic());
}

TEST_F(PinWorldTest, AMoveAndAHammerThatDieWithTheirLevelLeaveNothingBehind) {
    World().RemoveRandomBarChain(1);
    // The reload comes 0.1 seconds into a move that takes up to 0.25, with the hammer started just
    // before. If either went on in the new level, hole 2 would be taken or the bar would be gone.
    Move(0, 0, 2);
    Wait(0.1);
    Load();
    Wait(1);
    EXPECT_EQ(Stack().CurrentCommand(), nullptr);
    EXPECT_TRUE(IsOpen(2));
    EXPECT_EQ(World().ChainCount(), 1);
}

TEST_F(PinWorldTest, EquippedSkinsShowAtOnceAndIdsOutsideTheTablesAreHarmless) {
    const auto equip = [](int id) {
        for (TypeEquipment slot : {TypeEquipment::BOLT, TypeEquipment::BG, TypeEquipment::PANEL}) {
            PlayerDataManager::SetIdEquipSkin(slot, id);
        }
        EventBroker::Instance()->EmitPlayerEquipSkin();
    };
    const MeshRenderer& pin = World().AllPins[0]->Get<Screw>()->MeshFilter();
    const MeshPtr classic = pin.mesh;
    // Looked up by the name in entry 2 of the skin table, so the panel object must bear the same
    // name.
    const Object& panel = *FindFirst<BoardController>()->object.Find(PanelSkins()[2].name);

    equip(2);
    EXPECT_NE(pin.mesh, classic);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(Camera::Main()->backdrop, BackgroundSkins()[2].picture);

    // One id below the table and one above it. The panel of skin 2 must go, but some background
    // must still be there.
    for (int id : {-1, 99}) {
        equip(id);
        EXPECT_FALSE(panel.IsActive());
        EXPECT_TRUE(Camera::Main()->backdrop);
    }
}

} // namespace
} // namespace game
