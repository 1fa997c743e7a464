#include <gtest/gtest.h>

#include "core/scene/simple_pool.h"
#include "engine/scene/scene.h"
#include "modes/character/ragdoll/blood_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

// A splash is switched off with whatever holds it, such as a figure put away mid-splash; the game manager
// then sees it through.
class BloodRecoveryTest : public GameTest {};

TEST_F(BloodRecoveryTest, APaintSwitchedOffThroughItsHolderEndsInThePoolOrStartsAgainWhenBackOn) {
    Start();
    static const Template paint{"TestPaint", [](Object& object) { BloodController::Build(object, kWhite); }};
    for (const bool backOn : {false, true}) {
        SCOPED_TRACE(backOn ? "back on" : "left off");
        Object& holder = ActiveScene().Create("holder");
        BloodController& blood = SimplePool::Spawn<BloodController>(paint);
        const Ref<BloodController> splash = blood;
        blood.object.SetParent(&holder, Keep::World);
        blood.SplashBlood();
        Game().RunFrames(12);
        const int waiting = SimplePool::GetStackCount(paint);
        holder.SetActive(false);
        EXPECT_FALSE(blood.IsRunning());
        if (backOn) holder.SetActive(true);
        Game().RunFrames(1);
        ASSERT_TRUE(splash);
        EXPECT_EQ(splash->IsRunning(), backOn);
        EXPECT_EQ(SimplePool::GetStackCount(paint), waiting + (backOn ? 0 : 1));
        // Started again, it plays its whole sequence and then goes back.
        Game().RunFrames(90);
        EXPECT_FALSE(splash->IsRunning());
        EXPECT_EQ(SimplePool::GetStackCount(paint), waiting + 1);
        holder.Destroy();
    }
}

} // namespace
} // namespace game
