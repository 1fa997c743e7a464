/*
 * Pins down how a state machine treats its actions by letting them write their callbacks into one
 * shared string, where + is an enter, - an exit and . an update.
 */
#include "core/states/fsm.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Writes its steps into a trace, and may send an event from its update.
struct Traced : FSMAction {
    Traced(FSMState& state, std::string name, std::string& trace, int event = 0)
        : FSMAction(state), name(std::move(name)), trace(trace), event(event) {
        state.AddAction(*this);
    }
    void OnEnter() override { trace += "+" + name; }
    void OnExit() override { trace += "-" + name; }
    void OnUpdate() override {
        trace += "." + name;
        if (event) GetOwner().SendEvent(event);
    }

    std::string name;
    std::string& trace;
    int event;
};

TEST(FSM, AChangeOfStateEndsThePassAndGoneActionsAreSkipped) {
    FSM machine("test");
    FSMState& first = *machine.AddState(1);
    FSMState& second = *machine.AddState(2);
    first.AddTransition(9, second);
    std::string trace;
    Traced a(first, "a", trace, 9), b(first, "b", trace), c(second, "c", trace, 9);
    // The constructor has already added c, so this repeat must not make it run twice: the trace
    // holds a single +c.
    second.AddAction(c);
    { Traced gone(second, "gone", trace); }

    machine.Start(1);
    machine.Update();
    machine.Update();
    // In the first update a sends event 9, so -a-b and +c follow before b could update; in the
    // second c sends 9, for which state 2 has no transition.
    EXPECT_EQ(trace, "+a+b.a-a-b+c.c");
    EXPECT_EQ(machine.GetCurrentState(), 2);
    EXPECT_EQ(machine.AddState(2), nullptr);
}

TEST(FSM, IsHarmlessBeforeItsFirstState) {
    FSM machine("test");
    machine.Update();
    machine.SendEvent(1);
    machine.Start(1);
    EXPECT_EQ(machine.ResolveTransition(1), nullptr);
    EXPECT_EQ(machine.GetCurrentState(), FSM::kNoState);
}

} // namespace
} // namespace game
