/*
 * Checks a pooled trap that blows up on a victim and a zone that hurts the player on entering.
 * Mine takes a trap from the pool and sets it up, then a test gives it an owner and detonates it
 * at once or after a delay. The explosion template writes each blast it makes into a shared
 * reference, which is how the tests find it. The zone is tested first by calling its trigger
 * handler directly, then by moving a character controller through the physics.
 */
#include <gmock/gmock.h>

#include "core/scene/simple_pool.h"
#include "engine/frames.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/traps/trap.h"
#include "modes/character/traps/zombie_disabler.h"

namespace game {
namespace {

/// The explosion made last.
Ref<Object> blast;
const Template kBlast{"blast", [](Object& made) { blast = &made; }};
// The child names matter, since Mine looks up "model" and "outline" by them. The outline starts
// dark so that lighting it is a visible change.
const Template kMine{"mine", [](Object& mine) {
                         mine.Add<character::Trap>();
                         mine.CreateChild("model");
                         mine.CreateChild("outline").SetActive(false);
                     }};

Character& Figure(const char* name, bool player) {
    Character& figure = ActiveScene().Create(name).Add<Character>();
    figure.SetIsPlayer(player);
    figure.Renew();
    return figure;
}

character::Trap& Mine(float radius, float scaleX) {
    character::Trap& trap = SimplePool::Spawn<character::Trap>(kMine);
    // Everything is set on each call, because a trap that comes back from the pool may still carry
    // the values of its last use.
    trap.model = trap.object.Find("model");
    trap.outline = trap.object.Find("outline");
    trap.explosionFX = &kBlast;
    trap.radius = radius;
    // Only x is scaled. The model's height of 0.2 therefore stays 0.2 in the world.
    trap.object.SetLocalScale({scaleX, 1, 1});
    trap.model->SetLocalPosition({0, 0.2f, 0});
    trap.object.SetPosition({4, 0, 2});
    return trap;
}

TEST(Trap, ExplodesAtItsScaleGoesBackToThePoolAndItsOwnerKillsTheCaught) {
    Character& player = Figure("player", true);
    struct Case {
        const char* what;
        Character* owner;
        bool catches;
        bool caughtDies;
    };
    const Case cases[] = {
        {"caught by the player's trap", &player, true, true},
        {"nobody caught", &player, false, false},
        {"a trap without an owner kills no one", nullptr, true, false},
    };
    // The cases share one pool: each takes out the trap that the one before put back, so the stack
    // count is 1 after every blast and doesn't grow.
    for (const Case& c : cases) {
        Character& zombie = Figure("zombie", false);
        character::Trap& trap = Mine(2, 1.5f);
        trap.SetOwner(c.owner);
        // Radius 2 at scale 1.5 makes 3.
        EXPECT_FLOAT_EQ(trap.Radius(), 3);
        // Without a victim the trap still explodes and goes back to the pool.
        trap.Detonate(c.catches ? &zombie : nullptr);
        EXPECT_EQ(SimplePool::GetStackCount(kMine), 1) << c.what;
        EXPECT_FALSE(trap.object.IsActive()) << c.what;
        // Not equal means that exactly one holds: the figure is alive or it was meant to die.
        EXPECT_NE(zombie.IsAlive(), c.caughtDies) << c.what;
        ASSERT_TRUE(blast && blast->IsActive()) << c.what;
        // The blast takes the scaled radius on all three axes, though the trap itself is stretched
        // in x alone.
        EXPECT_EQ(blast->LocalScale(), Vec3(3)) << c.what;
        // The blast sits at the model, 0.2 above the trap's own position of (4, 0, 2).
        EXPECT_EQ(blast->Position(), Vec3(4, 0.2f, 2)) << c.what;
        // Destroyed at once, so that the next case can't find this blast and take it for its own.
        blast->DestroyNow();
        zombie.object.DestroyNow();
    }
}

TEST(Trap, LightsItsOutlineForThePlayerAndShowsWhateverItIsTold) {
    Character& player = Figure("player", true);
    Character& zombie = Figure("zombie", false);
    character::Trap& trap = Mine(1, 1);
    trap.SetOwner(&player);
    EXPECT_TRUE(trap.outline->IsActive());
    trap.SetOwner(&zombie);
    EXPECT_FALSE(trap.outline->IsActive());
    // The player owns the trap again first, so the outline is lit and its going dark can only come
    // from the null owner.
    trap.SetOwner(&player);
    trap.SetOwner(nullptr);
    EXPECT_FALSE(trap.outline->IsActive());

    // The model is switched off beforehand so the check shows that SetVisible turns it on even
    // when given false.
    trap.model->SetActive(false);
    trap.SetVisible(false);
    EXPECT_TRUE(trap.model->IsActive());

    // An owner is needed here, since a trap without one kills no one.
    trap.SetOwner(&player);
    // With a delay of 0.5 s the victim must live at 0.4 s and be dead at 0.6 s.
    trap.StartRoutine(trap.DelayedDetonate(&zombie, 0.5f));
    RunSeconds(0.4f);
    EXPECT_TRUE(zombie.IsAlive());
    RunSeconds(0.2f);
    EXPECT_FALSE(zombie.IsAlive());
}

TEST(KillZone, TakesOnlyThePlayer) {
    ZombieDisabler& zone = ActiveScene().Create("zone").Add<ZombieDisabler>();
    Character& zombie = Figure("zombie", false);
    zombie.object.tag = "Player"; // tagged, but not the player
    zone.OnTriggerEnter(zombie.object.Add<BoxCollider3D>(Vec3(1)));
    EXPECT_TRUE(zombie.IsAlive());

    Character& player = Figure("player", true);
    player.object.tag = "Player";
    // The collider sits on an untagged child, so the zone has to find the player from the limb
    // that touched it.
    zone.OnTriggerEnter(player.object.CreateChild("foot").Add<BoxCollider3D>(Vec3(1)));
    EXPECT_FALSE(player.IsAlive());

    Object& hero = ActiveScene().Create("hero");
    hero.tag = "Player";
    // A plain character dies of one hit, while this one loses a single point of health.
    PlayerWithHealth& withHealth = hero.Add<PlayerWithHealth>();
    withHealth.SetIsPlayer(true);
    withHealth.Renew();
    zone.OnTriggerEnter(hero.Add<BoxCollider3D>(Vec3(1)));
    EXPECT_TRUE(withHealth.IsAlive()) << "one hit of five";
    EXPECT_EQ(withHealth.CurrentHealth(), withHealth.MaxHealth() - 1);
}

TEST(KillZone, HearsThePlayerWalkIn) {
    Object& zoneObject = ActiveScene().Create("zone");
    zoneObject.Add<ZombieDisabler>();
    zoneObject.Add<BoxCollider3D>(Vec3(2)).isTrigger = true;
    Character& player = Figure("player", true);
    player.object.tag = "Player";
    // The player starts clear of the box, and the frames before the move show that standing
    // outside does no harm.
    player.object.SetPosition({-3, 0, 0});
    CharacterController3D& body = player.object.Add<CharacterController3D>(0.3f, 1.1f, Vec3(0, 0.55f, 0));
    RunFrames(3);
    EXPECT_TRUE(player.IsAlive());
    // Moving by 3 from x = -3 ends at the centre of the zone.
    body.Move({3, 0, 0});
    RunFrames(3);
    EXPECT_FALSE(player.IsAlive());
}

TEST(KillZone, TakesOneHitEachTimeThePlayerWalksInWhateverItsLimbsDo) {
    Object& zoneObject = ActiveScene().Create("zone");
    zoneObject.Add<ZombieDisabler>();
    zoneObject.Add<BoxCollider3D>(Vec3(2)).isTrigger = true;
    Object& hero = ActiveScene().Create("hero");
    hero.tag = "Player";
    hero.SetPosition({-3, 0, 0});
    PlayerWithHealth& player = hero.Add<PlayerWithHealth>();
    player.SetIsPlayer(true);
    player.Renew();
    CharacterController3D& body = hero.Add<CharacterController3D>(0.3f, 1.1f, Vec3(0, 0.55f, 0));
    player.characterController = &body;
    // Limbs with colliders of their own, as a ragdoll's are, that come in with the body.
    for (const float x : {-0.25f, 0.25f}) {
        Object& limb = hero.CreateChild("limb").SetLocalPosition({x, 0.5f, 0});
        limb.Add<Body3D>(1, true);
        // A limb sits inside the controller's capsule, so without this the two would push against
        // each other.
        Physics3D::IgnoreCollision(limb.Add<CapsuleCollider3D>(0.1f, 0.8f), body);
    }
    const float full = player.CurrentHealth();
    RunFrames(3);
    body.Move({3, 0, 0});
    RunFrames(3);
    // The controller and two limbs come in together, yet they count as one hit.
    EXPECT_EQ(player.CurrentHealth(), full - 1);
    // The player has to be out for a few frames before it comes back, so that the leaving is
    // noticed and the next entry counts as new.
    body.Move({-3, 0, 0});
    RunFrames(3);
    body.Move({3, 0, 0});
    RunFrames(3);
    EXPECT_EQ(player.CurrentHealth(), full - 2) << "walking in again is another hit";
}

} // namespace
} // namespace game
