#pragma once

#include "core/states/game_actions.h"

namespace game {

/// The game's state machine. The states are public so that a feature can add actions of its own.
class GameFSM : public FSM {
public:
    explicit GameFSM(GameManager& gameController);

    /// The state last asked for.
    GameState CurrentGameState() const { return currentGameState; }
    /// A value that has no state (SHOW_ROLE, CHOOSE_ROLE) is remembered, and changes nothing else; asking
    /// afterwards for the state that ran meanwhile goes on with it, without entering it again.
    void ChangeState(GameState state);

    FSMState& lobbyGameState = Add(GameState::LOBBY);
    FSMState& prepareStartGameState = Add(GameState::PRE_START_GAME);
    FSMState& inGameState = Add(GameState::IN_GAME);
    FSMState& endGameState = Add(GameState::END_GAME);
    FSMState& reviveGameState = Add(GameState::REVIVE);
    FSMState& midgameState = Add(GameState::MID_GAME);

    LobbyAction lobbyGameAction;
    PreStartAction preStartGameAction;
    IngameAction inGameAction;
    EndgameAction endGameAction;
    ReviveAction reviveGameAction;
    MidgameAction midgameAction;

private:
    FSMState& Add(GameState state) { return *AddState(static_cast<int>(state)); }

    GameState currentGameState = GameState::LOBBY;
};

} // namespace game
