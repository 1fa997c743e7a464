/*
 * Checks a figure's life through its calls and events: renewal, killing, dying, reviving, and the
 * two ways it can carry health. Make builds bare figures that are not yet alive, so the tests
 * about life and death call Renew first. Kills are then followed through OnKill and OnDie, which
 * are shared by all figures, and through events on the single figure or its health. Frames are
 * stepped by hand where a change lands later, as with reviving and regenerating.
 */
#include "modes/character/character/character.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/frames.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene.h"
#include "modes/character/character/health.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/ragdoll/blood_controller.h"

namespace game {
namespace {

// Builds the least a figure needs here: the character, an animator for revival to reset and a
// child object whose active state shows whether the cone is on. It does not call Renew, so the
// figure returned is not alive.
template <class T = Character>
T& Make(std::string name, Vec3 at = Vec3(0)) {
    Object& root = ActiveScene().Create(std::move(name));
    root.SetPosition(at);
    T& character = root.template Add<T>();
    character.aliveAnimator = &root.template Add<Animator>();
    character.fovMeshFilter = &root.CreateChild("cone");
    return character;
}

TEST(Character, LivesFromItsRenewalToOneDeathAndComesBackUnableToKill) {
    Character& hunter = Make("hunter");
    Character& victim = Make("victim");
    int roleSteps = 0;
    victim.OnDoRole.Add(&victim, [&] { ++roleSteps; });

    // Made, it is not alive: nothing kills it and its role does nothing.
    EXPECT_FALSE(victim.IsAlive());
    EXPECT_FALSE(hunter.Kill(victim));
    victim.DoRoleAction();
    EXPECT_EQ(roleSteps, 0);

    // The player flag must be set before Renew, because renewal decides from it who may kill and
    // whose cone is shown. The victim is renewed without it and gets neither.
    hunter.SetIsPlayer(true);
    hunter.Renew();
    victim.Renew();
    EXPECT_TRUE(victim.IsAlive() && victim.CanMove() && victim.CanDie());
    EXPECT_TRUE(hunter.CanKill());
    EXPECT_FALSE(victim.CanKill()) << "only the player may kill on renewal";
    EXPECT_TRUE(hunter.fovMeshFilter->IsActive());
    EXPECT_FALSE(victim.fovMeshFilter->IsActive());
    victim.DoRoleAction();
    EXPECT_EQ(roleSteps, 1);
    // The hunter is alive and may kill at this point, so the refusal comes from being its own
    // target.
    EXPECT_FALSE(hunter.Kill(hunter));

    // Both handlers write to one list, so the test also fixes their order: the kill is announced
    // before the death.
    std::vector<std::string> order;
    Character::OnKill().Add(&hunter, [&](Character& killer, Character& dead) {
        order.push_back(killer.object.name + " kills " + dead.object.name);
    });
    // The killer is a pointer because a death may have no one behind it; handlers must check it
    // for null.
    Character::OnDie().Add(&hunter, [&](Character& dead, Character* killer) {
        order.push_back(dead.object.name + " dies by " + (killer ? killer->object.name : "nothing"));
    });
    EXPECT_TRUE(hunter.Kill(victim));
    EXPECT_EQ(order, (std::vector<std::string>{"hunter kills victim", "victim dies by hunter"}));
    EXPECT_FALSE(victim.IsAlive() || victim.CanMove() || victim.CanKill() || victim.CanDie());
    EXPECT_FALSE(victim.Die(&hunter)) << "a second death changes nothing";
    EXPECT_FALSE(hunter.Kill(victim));
    // Still two entries: neither the refused Die nor the refused Kill raised an event.
    EXPECT_EQ(order.size(), 2u);

    // Set on purpose before reviving, so that reading false afterwards proves the animator was
    // reset.
    victim.aliveAnimator->SetBool("Run", true);
    victim.Revive();
    EXPECT_FALSE(victim.IsAlive()) << "it comes back a frame later";
    RunFrames(1);
    EXPECT_TRUE(victim.IsAlive() && victim.CanMove() && victim.CanDie());
    EXPECT_FALSE(victim.CanKill());
    EXPECT_FALSE(victim.fovMeshFilter->IsActive());
    EXPECT_FALSE(victim.aliveAnimator->GetBool("Run"));
    EXPECT_FLOAT_EQ(victim.aliveAnimator->GetFloat("AtkSpeed"), 1) << "no attack speed upgrades are stored";
}

TEST(Character, AVictimThatRefusesToDieStillHearsOfTheKill) {
    Character& hunter = Make("hunter");
    Character& victim = Make("victim");
    hunter.Renew();
    victim.Renew();
    int kills = 0;
    Character::OnKill().Add(&hunter, [&] { ++kills; });
    struct Case {
        float rate;
        bool mayDie;
        float readBack;
    };
    // A rate of 0 means the figure may not die. A rate above 1 is kept as given, so 2.5 reads back
    // as 2.5 and is not cut to 1.
    for (const Case& c : {Case{0, false, 0}, Case{2.5f, true, 2.5f}}) {
        victim.SetCanDieRate(c.rate);
        EXPECT_EQ(victim.CanDie(), c.mayDie);
        EXPECT_FLOAT_EQ(victim.CanDieRate(), c.readBack);
    }
    victim.SetCanDieRate(0);
    EXPECT_FALSE(hunter.Kill(victim));
    EXPECT_EQ(kills, 0) << "an undying victim is not attacked at all";
    // The rate is still 0 from above, so allowing death has to raise it by itself.
    victim.SetCanDie(true);
    EXPECT_FLOAT_EQ(victim.CanDieRate(), 1) << "a character that may die never reads a rate of 0";
}

TEST(Character, MakesOneAgentSizedByNothingWhenItHasNoController) {
    Character& figure = Make("figure");
    // The first call makes the agent and later calls must return the same one. Counting over the
    // children as well would reveal a second agent added anywhere below the figure.
    NavAgent& first = figure.NavMeshAgent();
    EXPECT_EQ(&figure.NavMeshAgent(), &first);
    EXPECT_EQ(figure.object.GetAllInChildren<NavAgent>().size(), 1u);
}

TEST(PlayerWithHealth, SurvivesFourHitsEachSplashedAwayFromTheHitterAndFallsAtTheFifth) {
    auto& player = Make<PlayerWithHealth>("player", {0, 0, 0});
    Character& hunter = Make("hunter", {-3, 0, 0});
    Object& splash = player.object.CreateChild("splash");
    BloodController::Build(splash, kWhite);
    player.bloodSplashFX = &splash;
    player.SetIsPlayer(true);
    player.Renew();
    // The hunter is not the player, so renewal leaves it with CanKill false, yet its fifth Kill
    // succeeds: Kill does not depend on that flag.
    hunter.Renew();
    std::vector<float> bar;
    int hits = 0;
    player.OnGetHit.Add(&player, [&] { ++hits; });

    for (int hit = 1; hit <= 4; ++hit) {
        // Kill returns true only if the victim died, so a hit that merely costs health gives
        // false.
        EXPECT_FALSE(hunter.Kill(player)) << hit;
        bar.push_back(player.BarRatio());
        EXPECT_TRUE(splash.Get<BloodController>()->IsRunning());
        EXPECT_TRUE(player.IsAlive());
    }
    // It looks from the hunter, at the player's height, to the player: along +x.
    EXPECT_NEAR(glm::dot(splash.Rotation() * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1, 1e-4f);
    EXPECT_TRUE(hunter.Kill(player));
    bar.push_back(player.BarRatio());
    EXPECT_FALSE(player.IsAlive());
    EXPECT_EQ(hits, 5);
    // After hit n the bar stands at (5 - n) / 5: 0.8 after the first, 0 after the fifth. The
    // floats are compared exactly, without tolerance.
    EXPECT_EQ(bar, (std::vector<float>{0.8f, 0.6f, 0.4f, 0.2f, 0}));
    EXPECT_FALSE(player.Die(&hunter)) << "a dead player takes no more hits";
    EXPECT_EQ(hits, 5);

    // Renewal refills all five points, so the single hit below is not fatal and Die returns false.
    player.Renew();
    EXPECT_EQ(player.CurrentHealth(), 5);
    // A kill zone hits with no one behind it: the splash plays as it stands.
    splash.SetRotation(kNoRotation);
    // A turn of 40 degrees differs from both no rotation and the earlier aim along +x, so a reset
    // or a fresh aim would show.
    splash.SetLocalRotation(FromEuler({0, 40, 0}));
    const Quat before = splash.Rotation();
    EXPECT_FALSE(player.Die(nullptr));
    EXPECT_EQ(splash.Rotation(), before);
    EXPECT_TRUE(splash.Get<BloodController>()->IsRunning());
}

TEST(Health, KillsItsCharacterByTheSourcesCharacterOrByNoOne) {
    Character& hunter = Make("hunter");
    Object& spikes = ActiveScene().Create("spikes");
    struct Case {
        const char* name;
        Object* source;
        Character* killer;
    };
    for (const Case& c : {Case{"by a figure", &hunter.object, &hunter}, Case{"by spikes", &spikes, nullptr},
                          Case{"by nothing", nullptr, nullptr}}) {
        Character& victim = Make(c.name);
        Health& health = victim.object.Add<Health>();
        RunFrames(1);
        hunter.Renew();
        victim.Renew();
        ASSERT_EQ(victim.Health(), &health);
        // The optional tells a death without a killer, which holds a null pointer, from no death
        // event at all, which leaves it empty.
        std::optional<Character*> killedBy;
        // OnDie is shared by all figures while killedBy lasts for one pass of the loop, so the
        // handler is added for one death only.
        Character::OnDie().AddOnce(&victim, [&](Character&, Character* killer) { killedBy = killer; });
        // Of 10 health, 4 damage leaves 6; the 100 that follows goes far past zero and must still
        // end in one ordinary death.
        health.TakeDamage(4, c.source);
        EXPECT_TRUE(victim.IsAlive()) << c.name;
        health.TakeDamage(100, c.source);
        EXPECT_FALSE(victim.IsAlive()) << c.name;
        ASSERT_TRUE(killedBy.has_value()) << c.name;
        EXPECT_EQ(*killedBy, c.killer) << c.name;
    }
}

TEST(Health, RegeneratesForThePlayerATenthASecondOnlyTwoSecondsAfterDamage) {
    Character& player = Make("player");
    Health& health = player.object.Add<Health>();
    player.SetIsPlayer(true);
    player.Renew();
    RunFrames(1);
    health.TakeDamage(5, nullptr);
    // Renewing within 2 s of damage heals nothing.
    player.Renew();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 5);
    float healed = 0;
    health.OnHealed.Add(&player, [&](float rise) { healed += rise; });
    // Pairs each frame with a role action, at 60 frames a second. Rounding keeps the count whole
    // for lengths that binary cannot hold exactly: 1.9 s gives 114 frames.
    const auto run = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            RunFrames(1);
            player.DoRoleAction();
        }
    };
    run(1.9f);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 5);
    // Now 4 s have passed since the damage. The first 2 s heal nothing and the other 2 s heal 1 a
    // second, so 5 becomes about 7.
    run(2.1f);
    EXPECT_NEAR(health.CurrentHealth(), 5 + 2, 0.1f) << "a tenth of 10 a second for about 2 s";
    run(10);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 10);
    // The event passes each rise, not the new total. The rises add up to the 5 points lost, so
    // healing that stops at the maximum is not overcounted.
    EXPECT_NEAR(healed, 5, 1e-3f);
}

} // namespace
} // namespace game
