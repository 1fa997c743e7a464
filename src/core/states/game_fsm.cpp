#include "core/states/game_fsm.h"

#include <utility>

namespace game {

GameFSM::GameFSM(GameManager& gameController)
    : FSM("Game FSM"),
      lobbyGameAction(gameController, lobbyGameState),
      preStartGameAction(gameController, prepareStartGameState),
      inGameAction(gameController, inGameState),
      endGameAction(gameController, endGameState),
      reviveGameAction(gameController, reviveGameState),
      midgameAction(gameController, midgameState) {
    for (FSMAction* action :
         std::initializer_list<FSMAction*>{&lobbyGameAction, &preStartGameAction, &inGameAction,
                                           &endGameAction, &reviveGameAction, &midgameAction}) {
        action->GetOwner().AddAction(*action);
    }
}

void GameFSM::ChangeState(GameState state) {
    const GameState asked = std::exchange(currentGameState, state);
    if (state == GameState::SHOW_ROLE || state == GameState::CHOOSE_ROLE) return;
    // Showing or choosing a role lies over the state that runs beneath; coming back to that state goes on
    // with it rather than entering it again.
    const bool wasOver = asked == GameState::SHOW_ROLE || asked == GameState::CHOOSE_ROLE;
    if (wasOver && GetCurrentState() == static_cast<int>(state)) return;
    Start(static_cast<int>(state));
}

} // namespace game
