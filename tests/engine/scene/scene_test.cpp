/*
 * Drives small scenes through simulated frames and checks the order in which objects, routines and
 * events act. Probe and Actor append notes to one shared trace, and a test compares the notes
 * gathered since the trace was last emptied. The trace outlives a test, so notes left by an
 * earlier one have to be taken out before the first comparison. Loads, deferred destruction and
 * waits show their results after frames have run, so the frame calls between the checks matter.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/frames.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> trace;

// Leaves the trace empty, so the next check sees just what was noted after this one.
std::vector<std::string> TakeTrace() {
    return std::exchange(trace, {});
}

class Probe : public Component {
public:
    // A higher order starts later: "last" has 1 and starts after "a" with 0, though it was created
    // first. Updates don't follow it.
    explicit Probe(int order = 0) { startOrder = order; }
    // Public, and takes a C string, so that an Event<const char*> can call it directly as a
    // handler.
    void Note(const char* what) { trace.push_back(object.name + ' ' + what); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Actor : public Component {
public:
    // The note is taken by value because the coroutine reads it after the wait, when the caller's
    // temporary string is gone.
    Routine Step(float seconds, TimeMode mode, std::string note) {
        co_await Seconds(seconds, mode);
        trace.push_back(note);
    }

    Routine EndItself(bool destroy) {
        co_await Step(0, TimeMode::Scaled, "inner");
        // Ending the owner doesn't cut the running step short: the body goes on to its next
        // co_await and is not resumed from there. After DestroyNow it touches just the global
        // trace, not the actor.
        destroy ? object.DestroyNow() : object.SetActive(false);
        trace.push_back("rest of the step");
        co_await NextFrame();
        trace.push_back("never");
    }

    Routine AwaitFlag() {
        co_await Until([this] { return flag; });
        trace.push_back("flag");
    }

    bool flag = false;
};

TEST(Scene, CreatesEverythingBeforeAnyFirstFrame) {
    TakeTrace(); // what the end of the last test noted
    RegisterScene(0, "Test", [](Scene& scene) {
        scene.Create("last").Add<Probe>(1);
        scene.Create("a").Add<Probe>();
        // Switched off while the scene is still being built, before creation callbacks run, so
        // this probe notes nothing during the load.
        scene.Create("hidden").Add<Probe>().object.SetActive(false);
    });
    const auto load = LoadScene(0);
    EXPECT_FALSE(load->isDone);
    RunFrames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("last create", "last enable", "a create", "a enable", "a start",
                                         "last start", "last update", "a update"));

    Object& hidden = *load->scene->Roots().back();
    // Waking it runs the overdue create at once, along with enable. Start would wait for a frame,
    // and it is disabled again before one comes.
    hidden.SetActive(true);
    hidden.SetActive(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("hidden create", "hidden enable", "hidden disable"));
}

TEST(Scene, AFrameStepsPhysicsBeforeItsUpdatesAndEndsWithTheLateOnes) {
    struct Stepper : Probe {
        void OnFixedUpdate() override { Note("step"); }
        void OnLateUpdate() override { Note("late"); }
    };
    ActiveScene().Create("a").Add<Stepper>();
    TakeTrace();
    RunFrame(0.045f); // two steps of 20 ms
    // Even with the 5 ms left over from the frame before, 6 ms is short of a step, so this frame
    // updates without one.
    RunFrame(0.001f);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("a start", "a step", "a step", "a update", "a late", "a update", "a late"));
}

TEST(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs) {
    Object& parent = ActiveScene().Create("parent");
    const Ref<Probe> probe = parent.CreateChild("child").Add<Probe>();
    RunFrames(1);
    TakeTrace();
    parent.Destroy();
    // Destroy has just marked the parent; the child lives on and still gets this frame's update.
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("child update", "child disable", "child destroy"));
    // New objects may take over the freed slots, and the old Ref must not come to point at one of
    // them.
    for (int i = 0; i < 3; ++i) ActiveScene().Create("reuses the slots");
    EXPECT_FALSE(probe);
    EXPECT_EQ(ObjectCount(), 3);
}

TEST(Scene, UnloadTakesDetachedObjectsButNotKeptOnes) {
    Ref<Object> detached;
    Ref<Object> kept;
    SetSceneCatalogue([&](Scene& scene) {
        Object& root = scene.Create("root").SetLocalPosition({1, 0, 0}).SetLocalAngle(90);
        detached = root.CreateChild("detached").SetLocalPosition({2, 0, 0});
        kept = root.CreateChild("kept");
    });
    const auto load = LoadSceneAdditive("Level1");
    RunFrames(1);
    // Detaching keeps the place in the world: (2, 0, 0) turned by 90 degrees is (0, 2, 0), and the
    // root's (1, 0, 0) makes it (1, 2, 0).
    detached->SetParent(nullptr);
    EXPECT_NEAR(glm::distance(detached->LocalPosition(), Vec3(1, 2, 0)), 0, 1e-5);
    KeepAcrossLoads(*kept);
    UnloadScene(load->scene);
    RunFrames(1);
    EXPECT_FALSE(detached);
    EXPECT_TRUE(kept);
}

TEST(Scene, AFailedLoadReportsWhyAndLeavesNothing) {
    TakeTrace(); // what the end of the last test noted
    SetSceneCatalogue([](Scene& scene) {
        scene.Create("half").Add<Probe>();
        throw std::runtime_error("bad plate");
    });
    const auto load = LoadSceneAdditive("Level1");
    RunFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(load->error, "bad plate");
    // The builder threw before creation callbacks ran, so the half-built probe goes without a
    // create or a destroy note.
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(ObjectCount(), 0);
}

TEST(Scene, ObjectsAreFoundByTagAcrossScenesWhileActive) {
    Object& kept = PersistentScene().Create("kept");
    Object& floor = ActiveScene().Create("floor");
    Object& corner = floor.CreateChild("tile").CreateChild("corner");
    Object& hidden = ActiveScene().Create("hidden");
    for (Object* object : {&floor, &corner, &hidden, &kept}) object->tag = "Floor";
    hidden.SetActive(false);

    // The persistent scene comes first, then parents before their children, whatever the order of
    // tagging. FindWithTag gives the first of these.
    EXPECT_THAT(FindAllWithTag("Floor"), ElementsAre(&kept, &floor, &corner));
    EXPECT_EQ(FindWithTag("Floor"), &kept);
    EXPECT_EQ(FindWithTag("Player"), nullptr);
    EXPECT_EQ(&corner.Root(), &floor);
    EXPECT_EQ(&floor.Root(), &floor);
}

TEST(Routines, FinishTheirStepWhenTheyEndTheirOwner) {
    TakeTrace(); // what the end of the last test noted
    for (const bool destroy : {false, true}) {
        Actor& actor = ActiveScene().Create("actor").Add<Actor>();
        actor.StartRoutine(actor.EndItself(destroy));
        RunFrames(3);
        EXPECT_THAT(TakeTrace(), ElementsAre("inner", "rest of the step"));
        EXPECT_EQ(RoutineCount(), 0);
        // After DestroyNow the actor reference dangles, so just the deactivated one can be tried
        // again. A routine started on it is dropped, not held until it wakes.
        if (!destroy) {
            actor.StartRoutine(actor.Step(0, TimeMode::Scaled, "started while inactive"));
            RunFrames(1);
            EXPECT_THAT(trace, IsEmpty());
            EXPECT_EQ(RoutineCount(), 0);
        }
    }
}

TEST(Routines, OnlyUnscaledWaitsGoOnInAPause) {
    TakeTrace(); // what the end of the last test noted
    Actor& actor = ActiveScene().Create("actor").Add<Actor>();
    Time::SetScale(0);
    actor.StartRoutine(actor.Step(0.5f, TimeMode::Scaled, "scaled"));
    actor.StartRoutine(actor.Step(0.5f, TimeMode::Unscaled, "unscaled"));
    actor.StartRoutine(actor.AwaitFlag());
    actor.After(0.5f, [] { trace.push_back("scaled call"); });
    actor.AfterUnscaled(0.5f, [&] { actor.flag = true; });
    // At 60 frames a second the 0.5 s run out on the 30th frame, so nothing may be noted after 29.
    RunFrames(29);
    EXPECT_THAT(trace, IsEmpty());
    RunFrames(1);
    // The unscaled call raises the flag, and the routine awaiting it notices in the same frame,
    // although scaled time stands still.
    EXPECT_THAT(TakeTrace(), ElementsAre("unscaled", "flag"));
    Time::SetScale(1);
    RunSeconds(0.5f);
    // The delayed call comes before the routine, though the routine was started first.
    EXPECT_THAT(TakeTrace(), ElementsAre("scaled call", "scaled"));
}

TEST(Events, SkipDestroyedOwnersAndDeferChangesToTheNextRaise) {
    Event<const char*> event;
    Probe& first = ActiveScene().Create("first").Add<Probe>();
    Probe& second = ActiveScene().Create("second").Add<Probe>();
    Probe& third = ActiveScene().Create("third").Add<Probe>();
    // Runs for "one" alone, as it destroys its own owner. Second is gone before its turn and is
    // skipped, while the handler added here waits for "two" and then drops out.
    event.Add(first, [&] {
        first.object.DestroyNow();
        second.object.DestroyNow();
        event.AddOnce(third, [] { trace.push_back("once"); });
        // Drops the notes of creation and destruction, leaving those of the handlers.
        TakeTrace();
    });
    event.Add(&second, &Probe::Note);
    event.Add(&third, &Probe::Note);
    for (const char* word : {"one", "two", "three"}) event.Raise(word);
    EXPECT_THAT(trace, ElementsAre("third one", "third two", "once", "third three"));
}

} // namespace
} // namespace engine
