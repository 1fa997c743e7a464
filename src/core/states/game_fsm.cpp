#include "core/states/game_fsm.h"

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
    currentGameState = state;
    if (state != GameState::SHOW_ROLE && state != GameState::CHOOSE_ROLE) Start(static_cast<int>(state));
}

} // namespace game
