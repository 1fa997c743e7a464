/*
 * Sets off mine blasts and checks where they burst, how large, what they draw and that they return
 * to their pool. The first tests place a camera and record frames into draw lists, so two moments
 * can be compared command by command; the last one plays a real round. Blasts come from SimplePool
 * and are switched off when finished, not destroyed, so a reused one must start over from a clean
 * state.
 */
#include <gtest/gtest.h>

#include "core/scene/simple_pool.h"
#include "engine/frames.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "modes/character/character/character.h"
#include "modes/character/round/character_round.h"
#include "modes/character/traps/mine_blast.h"
#include "modes/character/traps/trap.h"
#include "support/journey.h"

namespace game {
namespace {

using character::MineBlast;
using character::Trap;

/// A 3D camera looking down on the floor about the origin, as a round's does.
class Blast : public testing::Test {
protected:
    void SetUp() override {
        Camera& camera = ActiveScene().Create("camera").Add<Camera>();
        camera.is3D = true;
        camera.object.SetRotation(FromEuler({50, 0, 0}));
        // Steps back eight units along the camera's own line of sight, which keeps the origin in
        // the middle of the view whatever the tilt.
        camera.object.SetPosition(-(camera.object.Rotation() * Vec3(0, 0, 8)));
    }

    // Records the scene as it stands, without moving time on, so calling it between steps doesn't
    // disturb them.
    static DrawList Frame() {
        DrawList list;
        RecordFrame(list);
        return list;
    }
    // Counts mesh draws alone; other shapes in the list are passed over.
    static int Meshes(const DrawList& list) {
        return static_cast<int>(std::ranges::count_if(list.Commands(), [](const DrawList::Command& command) {
            return std::holds_alternative<DrawList::MeshShape>(command.shape);
        }));
    }
    static Object& Spawn(Vec3 at) { return SimplePool::Spawn(MineBlast::Pooled(), at).SetLocalScale(0.7f); }
};

TEST_F(Blast, AMineBurstsWhereItLiesAtItsReachThenGoesBackToThePoolAndTheSceneComesToRest) {
    const DrawList before = Frame();
    // Stretched along x on purpose: the blast must come out at an even 1.4, which is 2 times the
    // radius of 0.7, and not stretched like the mine.
    Object& mine = ActiveScene().Create("mine").SetPosition({1, 0, 2}).SetLocalScale({2, 1, 1});
    Trap& trap = mine.Add<Trap>();
    trap.model = &mine.CreateChild("model").SetLocalPosition({0, 0.06f, 0});
    trap.radius = 0.7f;
    trap.explosionFX = &MineBlast::Pooled();
    trap.Detonate(nullptr);

    // A Ref, since the blast is looked at again after it has finished.
    const Ref<MineBlast> blast = FindFirst<MineBlast>();
    ASSERT_TRUE(blast && blast->object.IsActiveInTree());
    EXPECT_EQ(blast->object.Position(), Vec3(1, 0.06f, 2));
    EXPECT_EQ(blast->object.LocalScale(), Vec3(1.4f));
    RunSeconds(0.25f);
    // The mine and its model have no mesh here, so what is counted belongs to the blast.
    EXPECT_EQ(Meshes(Frame()), MineBlast::kPuffs + MineBlast::kChunks + 1) << "puff, chunks and ring";
    for (const Object* part : blast->object.Children()) {
        const Vec3 at = part->Position();
        // Distance over the floor from the burst at (1, 2); the limit grows with the blast's scale
        // and is 3.5 here.
        EXPECT_LT(glm::length(Vec2(at.x - 1, at.z - 2)), 2.5f * 1.4f) << part->name << " flies too far";
        EXPECT_GE(at.y, 0.06f) << part->name << " is under the floor";
    }

    // Takes the blast to 0.05 seconds past its full length, counting the 0.25 already run.
    RunSeconds(MineBlast::kSeconds - 0.25f + 0.05f);
    EXPECT_FALSE(blast->object.IsActiveInTree());
    EXPECT_EQ(SimplePool::GetStackCount(MineBlast::Pooled()), 1);
    EXPECT_EQ(Frame().Commands(), before.Commands()) << "nothing of it is left to draw";
}

TEST_F(Blast, ManyBurstsReuseThePoolAndEachPlaysAsTheFirstDid) {
    // Three at a time, a third of a second apart, then a pause: a few mines going off together.
    const auto wave = [] {
        Spawn({0, 0, 0});
        RunSeconds(0.2f);
        // Taken at 0.2 seconds, while the wave's first blast is the only one alive, so the same
        // moment can be compared between waves.
        const DrawList early = Frame();
        RunSeconds(0.1f);
        Spawn({1, 0, 0});
        RunSeconds(0.3f);
        Spawn({-1, 0, 0});
        RunSeconds(1);
        return early;
    };
    const DrawList first = wave();
    // Counted after the first wave has filled the pool; the waves that follow must add no objects.
    const int objects = ObjectCount();
    EXPECT_EQ(SimplePool::GetStackCount(MineBlast::Pooled()), 3);
    for (int i = 0; i < 30; ++i) {
        const DrawList again = wave();
        // Exact equality: whichever pooled blast is handed out, it has to repeat the first one's
        // motion to the last value.
        ASSERT_EQ(again.Commands(), first.Commands()) << "wave " << i << " does not look as the first did";
    }
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(SimplePool::GetStackCount(MineBlast::Pooled()), 3) << "no more than were alive at once";
}

TEST_F(Blast, APauseHoldsItWhereItIs) {
    const Ref<MineBlast> blast = Spawn({0, 0, 0}).Get<MineBlast>();
    RunSeconds(0.2f);
    // With time scaled to zero, the two seconds below must not move the blast at all.
    Time::SetScale(0);
    const DrawList paused = Frame();
    RunSeconds(2);
    EXPECT_EQ(Frame().Commands(), paused.Commands());
    // The scale is shared by everything that runs, so it is set back, and then the blast plays to
    // its end.
    Time::SetScale(1);
    RunSeconds(MineBlast::kSeconds);
    EXPECT_FALSE(blast->object.IsActiveInTree());
}

class RoundBlast : public JourneyTest {};

TEST_F(RoundBlast, TheArenasMineBurstsAtItsReach) {
    StartInLobby(31);
    Tap("btnArena");
    // The round must exist, be in play and have finished loading before its traps are looked up.
    WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    Trap* trap = FindFirst<Trap>();
    ASSERT_TRUE(trap && trap->model);
    // Read before the detonation, as the place where the blast is expected.
    const Vec3 at = trap->model->Position();
    trap->Detonate(nullptr);
    const Ref<MineBlast> blast = FindFirst<MineBlast>();
    ASSERT_TRUE(blast && blast->object.IsActiveInTree());
    EXPECT_EQ(blast->object.Position(), at);
    EXPECT_FLOAT_EQ(blast->object.LocalScale().x, CharacterRound::kTrapReach);
    Wait(MineBlast::kSeconds + 0.1);
    EXPECT_FALSE(blast->object.IsActiveInTree());
    EXPECT_EQ(SimplePool::GetStackCount(MineBlast::Pooled()), 1);
}

} // namespace
} // namespace game
