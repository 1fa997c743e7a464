/*
 * Runs a state machine whose states hold lists of actions and a map from events to other states.
 * An event is looked up in the current state; if it leads somewhere, the old state's actions get
 * OnExit, currentState moves, and the new state's actions get OnEnter. Those steps and the
 * per-frame updates all go through Dispatch.
 */
#include "core/states/fsm.h"

#include <algorithm>
#include <typeinfo>

namespace game {

void FSMState::AddTransition(int eventId, FSMState& destinationState) {
    if (!transitionMap.emplace(eventId, &destinationState).second) {
        LogError("state {} already contains transition for {}", id, eventId);
    }
}

FSMState* FSMState::GetTransition(int eventId) const {
    const auto found = transitionMap.find(eventId);
    return found == transitionMap.end() ? nullptr : found->second;
}

void FSMState::SendEvent(int eventId) {
    owner.SendEvent(eventId);
}

void FSMState::AddAction(FSMAction& action) {
    // A second entry would make the action run twice in each step.
    if (std::find(actions.begin(), actions.end(), &action) != actions.end()) {
        return LogWarning("This state already contains {}", typeid(action).name());
    }
    if (&action.GetOwner() != this) LogWarning("This state doesn't own {}", typeid(action).name());
    actions.push_back(action);
}

bool FSMState::RemoveAction(FSMAction& action) {
    return std::erase(actions, &action) > 0;
}

FSMState* FSM::AddState(int stateId) {
    // The state is built inside the map, whose nodes do not move as others are added. Transitions
    // and currentState can therefore hold plain pointers to states.
    const auto [entry, isNew] = stateMap.try_emplace(stateId, stateId, *this);
    if (!isNew) LogWarning("The FSM already contains: {}", stateId);
    return isNew ? &entry->second : nullptr;
}

void FSM::Start(int stateId) {
    const auto found = stateMap.find(stateId);
    if (found == stateMap.end()) return LogWarning("The FSM doesn't contain: {}", stateId);
    ChangeToState(found->second);
}

void FSM::ChangeToState(FSMState& state) {
    Dispatch(&FSMAction::OnExit);
    currentState = &state;
    Dispatch(&FSMAction::OnEnter);
}

void FSM::SendEvent(int eventId) {
    // Without a transition the machine stays where it is, and no action is told.
    if (FSMState* destination = ResolveTransition(eventId)) return ChangeToState(*destination);
    LogWarning("The current state {} of FSM {} has no transition for event {}", GetCurrentState(), name,
               eventId);
}

FSMState* FSM::ResolveTransition(int eventId) const {
    return currentState ? currentState->GetTransition(eventId) : nullptr;
}

void FSM::Dispatch(StateActionProcessor step) {
    // Remembered so that the loop ends once an action moves the machine to another state;
    // otherwise the old state's later actions would get this step after their OnExit.
    const FSMState* state = currentState;
    if (!state) return;
    // By index: an action may add others.
    for (size_t i = 0; i < state->GetActions().size() && currentState == state; ++i) {
        // The entry is empty once its action has been destroyed.
        if (FSMAction* action = state->GetActions()[i]) (action->*step)();
    }
}

} // namespace game
