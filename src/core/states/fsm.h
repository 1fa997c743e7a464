#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/ref.h"

namespace game {

class FSM;
class FSMState;

/// Something that happens while a machine is in one state. The state does not own it, and skips it once it is
/// gone.
class FSMAction : public Owner {
public:
    explicit FSMAction(FSMState& owner) : owner(owner) {}

    FSMState& GetOwner() const { return owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}

private:
    FSMState& owner;
};

/// One state of a machine: its actions, in the order they run, and where events lead from it.
class FSMState {
public:
    FSMState(int id, FSM& owner) : id(id), owner(owner) {}

    int GetId() const { return id; }

    /// An event that already has a transition keeps it.
    void AddTransition(int eventId, FSMState& destinationState);
    FSMState* GetTransition(int eventId) const;
    void SendEvent(int eventId);

    void AddAction(FSMAction& action);
    /// Whether it was there.
    bool RemoveAction(FSMAction& action);
    const std::vector<Ref<FSMAction>>& GetActions() const { return actions; }

private:
    int id;
    FSM& owner;
    std::map<int, FSMState*> transitionMap;
    std::vector<Ref<FSMAction>> actions;
};

/// A state machine that its owner drives each frame. Until a state is entered, nothing it is told has any
/// effect.
class FSM {
public:
    static constexpr int kNoState = -1;

    explicit FSM(std::string name) : name(std::move(name)) {}
    FSM(const FSM&) = delete;

    const std::string& Name() const { return name; }

    /// Null if the id is taken.
    FSMState* AddState(int stateId);
    /// The current state's id, or kNoState.
    int GetCurrentState() const { return currentState ? currentState->GetId() : kNoState; }

    // Each of these leaves the current state first, even for the same one. An action may call them; the
    // actions after it in its state then miss the step that was being handed round.
    void Start(int stateId);
    void ChangeToState(FSMState& state);
    void SendEvent(int eventId);

    FSMState* ResolveTransition(int eventId) const;

    void Update() { Dispatch(&FSMAction::OnUpdate); }
    void LateUpdate() { Dispatch(&FSMAction::OnLateUpdate); }
    void FixedUpdate() { Dispatch(&FSMAction::OnFixedUpdate); }

private:
    using StateActionProcessor = void (FSMAction::*)();
    void Dispatch(StateActionProcessor step);

    std::string name;
    FSMState* currentState = nullptr;
    std::map<int, FSMState> stateMap;
};

} // namespace game
