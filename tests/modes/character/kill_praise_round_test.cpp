/*
 * Joins a state machine, the praise action and the banner, and has characters kill each other to
 * see what gets praised. Kills are counted as they happen, and the banner is started from the
 * machine's LateUpdate, so the kills of one frame give one praise. State 3 carries the action;
 * state 4 is empty and serves as somewhere to leave to.
 */
#include <gmock/gmock.h>

#include "core/states/fsm.h"
#include "engine/frames.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "modes/character/character/character.h"
#include "modes/character/praise/congratulation.h"
#include "modes/character/praise/congratulation_action.h"

namespace game {
namespace {

Character& Figure(const char* name, bool player) {
    Character& figure = ActiveScene().Create(name).Add<Character>();
    figure.SetIsPlayer(player);
    figure.Renew();
    return figure;
}

class KillPraiseRound : public testing::Test {
protected:
    // The action needs both the state and the banner when it is built, so the canvas is made here,
    // inside the initializer list.
    KillPraiseRound() : state(*fsm.AddState(3)), action(state, MakePraise()) {
        fsm.AddState(4);
        state.AddAction(action);
        fsm.Start(3);
    }

    Congratulation& MakePraise() {
        Object& canvas = ActiveScene().Create("canvas");
        canvas.Add<Canvas>();
        praise = &AddChild<Congratulation>(canvas, "Congratulation").Stretch();
        return *praise;
    }

    /// The player kills this many in one frame, and the frame ends.
    void Kills(int count, Character& killer) {
        for (int i = 0; i < count; ++i) killer.Kill(Figure("victim", false));
        fsm.LateUpdate();
    }

    // Members are built in the order they are declared, and the order matters: the state comes
    // from fsm, and praise must be set to null before action's initializer calls MakePraise, or
    // the null would overwrite the pointer it stores.
    FSM fsm{"test"};
    FSMState& state;
    Congratulation* praise = nullptr;
    CongratulationAction action;
    Character& player = Figure("player", true);
};

TEST_F(KillPraiseRound, PraisesEachFrameOnceByItsCount) {
    Kills(3, player);
    EXPECT_EQ(action.CurrentFrameKill(), 3);
    EXPECT_EQ(praise->Shown(), "MULTI KILL!");
    RunFrames(1);
    const float growing = praise->image.object.LocalScale().x;
    // The banner for several kills starts at a scale of 5, so another value shows that it is under
    // way; the LateUpdate below must not start it again.
    EXPECT_NE(growing, 5);
    fsm.LateUpdate();
    EXPECT_TRUE(praise->IsPlaying());
    EXPECT_EQ(praise->image.object.LocalScale().x, growing) << "a frame without kills plays nothing new";

    // Long enough for the first praise to end, so that one still playing below could only come
    // from the other figure's kill.
    RunSeconds(2);
    Kills(1, Figure("bully", false));
    EXPECT_FALSE(praise->IsPlaying()) << "only the player's kills are praised";

    Kills(1, player);
    const std::string first = praise->Shown();
    // A single kill stands upright, where several are tilted, so this tells which of the two
    // animations was started.
    EXPECT_EQ(praise->imageHolder.object.LocalAngle(), 0);
    RunFrames(1);
    Kills(1, player);
    EXPECT_EQ(action.CurrentFrameKill(), 1) << "a new frame counts afresh";
    EXPECT_EQ(praise->imageHolder.object.LocalScale().x, 0.5f);
}

TEST_F(KillPraiseRound, LeavingTheStateEndsThePraiseAndStopsListening) {
    Kills(2, player);
    RunSeconds(0.4f);
    // Starting another state leaves state 3, and the action must then cut the banner off in the
    // middle.
    fsm.Start(4);
    EXPECT_FALSE(praise->IsPlaying());
    EXPECT_EQ(praise->image.object.LocalScale().x, 0);
    RunFrames(1);
    player.Kill(Figure("victim", false));
    // Still the 2 from before: the later kill reached no listener.
    EXPECT_EQ(action.CurrentFrameKill(), 2) << "no longer counting";
}

} // namespace
} // namespace game
