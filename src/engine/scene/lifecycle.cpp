/*
 * Moves components through creation, enabling, frame hooks and destruction, using one global set
 * of queues. Refresh compares what a component should be doing with what it is doing and calls the
 * hooks that close the gap; it also queues the component for OnStart, without which the update
 * passes skip it. Destroyed things are retired at once, but their memory waits in the graveyard
 * for EndFrame. The queues hold Refs, so dead entries read as empty and are swept out later.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <exception>

#include "engine/scene/scene.h"

namespace engine {
namespace {

struct State {
    Object* constructingOn = nullptr;
    int holdDepth = 0;
    int objectCount = 0;

    std::vector<Ref<Component>> held;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<Component>> lateUpdating;
    std::vector<Ref<Component>> fixedUpdating;

    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Destroyed, but code further up the stack may still be running on them.
    std::vector<std::unique_ptr<Owner>> graveyard;
};

State state;

} // namespace

int ObjectCount() {
    return state.objectCount;
}

HoldHooks::HoldHooks() {
    ++state.holdDepth;
}

// With two nested holds the depth goes from 2 to 1 to 0, and only the last step releases the
// queue.
HoldHooks::~HoldHooks() noexcept(false) {
    if (--state.holdDepth > 0) return;
    // Emptied before the hooks run, since a hook may open a hold of its own and queue more.
    const auto held = std::exchange(state.held, {});
    if (std::uncaught_exceptions() > 0) return; // A half-built tree never comes to life.
    for (const Ref<Component>& component : held) {
        if (component) Lifecycle::Refresh(*component);
    }
}

// `outer` remembers the previous object, so a constructor that adds a component to a child gets
// its own object back afterwards.
Object::Construction::Construction(Object& object) : outer(std::exchange(state.constructingOn, &object)) {}

Object::Construction::~Construction() {
    state.constructingOn = outer;
}

Object& Lifecycle::CreateObject(std::string name, Scene& scene, Object* parent) {
    ++state.objectCount;
    auto* object = new Object(std::move(name), scene, parent);
    // A child made under a dead parent is buried at once, yet the returned reference lasts until
    // EndFrame.
    if (parent && !parent->IsAlive()) Bury(*object);
    return *object;
}

Object& Lifecycle::BeginComponent(Component& component) {
    if (!state.constructingOn) detail::FailEmptyRef("a component can only be made by Object::Add");
    // The derived part is not built yet, so no hook can run here. Queuing from the base
    // constructor also puts a component ahead of those its own constructor makes.
    state.held.emplace_back(component);
    return *state.constructingOn;
}

void Lifecycle::FinishComponent(Component& component, Object::FrameHooks hooks) {
    if (hooks.update) state.updating.emplace_back(component);
    if (hooks.lateUpdate) state.lateUpdating.emplace_back(component);
    if (hooks.fixedUpdate) state.fixedUpdating.emplace_back(component);
    if (!component.object.IsAlive()) component.Retire();
}

void Lifecycle::Refresh(Component& component) {
    // Every hook may change what is wanted, so it is asked afresh after each.
    const auto isActive = [&] { return !component.dying && component.object.activeInTree; };
    const auto shouldRun = [&] { return isActive() && component.enabled; };

    if (component.running) {
        if (shouldRun()) return;
        // Cleared before the hook, so an OnDisable that switches the component back on reaches
        // OnEnable through a nested Refresh.
        component.running = false;
        component.OnDisable();
        return;
    }
    if (!isActive()) return;
    if (state.holdDepth > 0) {
        state.held.emplace_back(component);
        return;
    }
    if (!std::exchange(component.created, true)) component.OnCreate();
    // OnCreate may have switched the component off, or a nested Refresh may already have enabled
    // it.
    if (!shouldRun() || component.running) return;
    component.running = true;
    // Switching off and on again before the first start queues it twice; RunStarts checks
    // `started`, so OnStart still runs once.
    if (!component.started) state.starting.emplace_back(component);
    component.OnEnable();
}

void Lifecycle::PropagateActivity(Object& object, std::vector<Component*>& affected) {
    const bool active = object.active && !object.dying && (!object.parent || object.parent->activeInTree);
    // An unchanged flag ends the walk, because the descendants' flags depend on nothing else above
    // them.
    if (std::exchange(object.activeInTree, active) == active) return;
    // Parents are enabled first and disabled last, so one that comes back on in its own OnDisable finds
    // the whole tree off.
    const auto visitChildren = [&] {
        for (Object* child : object.children) PropagateActivity(*child, affected);
    };
    if (!active) visitChildren();
    for (const auto& component : object.components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    if (active) visitChildren();
}

void Lifecycle::RefreshTree(Object& root) {
    std::vector<Component*> affected;
    PropagateActivity(root, affected);
    // Hooks run only once the whole tree has its new flags. Raw pointers suffice, as a component
    // destroyed by a hook stays in memory until EndFrame.
    for (Component* component : affected) Refresh(*component);
}

void Lifecycle::DestroyLater(Object& object) {
    state.doomedObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component& component) {
    state.doomedComponents.emplace_back(component);
}

void Lifecycle::End(Component& component) {
    if (std::exchange(component.dying, true)) return;
    // With `dying` set, this can only disable, so OnDisable comes before OnDestroy.
    Refresh(component);
    if (component.created) component.OnDestroy();
    // Last, to catch routines that the two hooks started.
    component.StopAllRoutines();
}

void Lifecycle::DestroyNow(Object& object) {
    if (std::exchange(object.dying, true)) return;
    // `dying` makes the tree inactive, so its running components get OnDisable before the first
    // OnDestroy.
    RefreshTree(object);
    // The whole tree can still be reached while its OnDestroy hooks run.
    for (Component* component : object.GetAllInChildren<Component>()) {
        // Asked for each component in turn, because an earlier hook may have moved its branch out
        // of the tree, which spares it.
        if (component->object.IsInside(object)) End(*component);
    }
    Bury(object);
}

void Lifecycle::Bury(Object& object) {
    if (!object.IsAlive()) return;
    object.dying = true;
    object.activeInTree = false;
    while (!object.children.empty()) Bury(*object.children.back());
    for (const auto& component : object.components) component->Retire();
    // Leaving the parent's list is what lets the parent's own loop over its children end.
    std::erase(object.Siblings(), &object);
    object.Retire();
    --state.objectCount;
    state.graveyard.emplace_back(&object);
}

void Lifecycle::DestroyNow(Component& component) {
    End(component);
    component.Retire();
    // Searched after End, since its hooks may have added or removed components.
    auto& siblings = component.object.components;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& other) { return other.get() == &component; });
    state.graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::RunStarts() {
    // Repeats until nothing is queued, so components enabled by an OnStart start in the same
    // frame.
    while (!state.starting.empty()) {
        auto batch = std::exchange(state.starting, {});
        // Must precede the sort, whose comparison dereferences both Refs.
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::stable_sort(batch.begin(), batch.end(),
                         [](const auto& a, const auto& b) { return a->startOrder < b->startOrder; });
        for (Component* component : batch) {
            // An earlier OnStart may have destroyed or disabled this one. If disabled, it stays
            // unstarted and is queued again when enabled.
            if (component && component->running && !std::exchange(component->started, true))
                component->OnStart();
        }
    }
}

void Lifecycle::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)()) {
    // Gives components enabled since the last pass their OnStart before this hook.
    RunStarts();
    bool sawDestroyed = false;
    for (size_t i = 0; i < list.size(); ++i) { // By index: a hook may add components.
        Component* component = list[i];
        sawDestroyed |= !component;
        // A component added by a hook during this loop is reached but skipped, as it has not
        // started.
        if (component && component->running && component->started) (component->*hook)();
    }
    // Swept only after the loop, so that indices do not shift during it.
    if (sawDestroyed) std::erase_if(list, [](const Ref<Component>& component) { return !component; });
}

void Lifecycle::RunUpdates() {
    RunHook(state.updating, &Component::OnUpdate);
}

void Lifecycle::RunLateUpdates() {
    RunHook(state.lateUpdating, &Component::OnLateUpdate);
}

void Lifecycle::RunFixedUpdates() {
    RunHook(state.fixedUpdating, &Component::OnFixedUpdate);
}

void Lifecycle::EndFrame() {
    // Destruction hooks may doom more, so this goes on until both lists stay empty. Each list is
    // swapped out before it is walked.
    while (!state.doomedObjects.empty() || !state.doomedComponents.empty()) {
        for (Component* component : std::exchange(state.doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (Object* object : std::exchange(state.doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
    }
    detail::FreeEndedRoutines();
    // Children were buried before their parents and are freed in that order.
    for (auto& dead : std::exchange(state.graveyard, {})) dead.reset();
}

} // namespace engine
