#pragma once

#include "core/flow/game_enums.h"
#include "core/states/fsm.h"
#include "engine/scene/routine.h"

namespace game {

class GameManager;

/// Base of what the game itself does in each of its states.
class GameAction : public FSMAction {
public:
    GameAction(GameManager& gameManager, FSMState& owner) : FSMAction(owner), gameManager(gameManager) {}

protected:
    GameManager& gameManager;
};

/// The next level waits, loaded, under the lobby.
class LobbyAction : public GameAction {
public:
    using GameAction::GameAction;
    void OnEnter() override;
    void OnExit() override;
    /// Shows the lobby.
    void SetupDoneCam();
};

/// Leads into IN_GAME as soon as game time runs.
class PreStartAction : public GameAction {
public:
    using GameAction::GameAction;
    void OnEnter() override;
    void OnUpdate() override;

private:
    static constexpr float timeCountDown = 0; // seconds
    float timeCountDownLeft = 0;
};

/// Takes a lost level back into play.
class ReviveAction : public PreStartAction {
public:
    using PreStartAction::PreStartAction;
    void OnEnter() override;
};

/// The level is being played.
class IngameAction : public GameAction {
public:
    using GameAction::GameAction;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    // The two buttons of a running level.
    void PauseGame();
    void Replay();

private:
    std::string LevelLabel() const;
};

/// The breather between two levels of a stage.
class MidgameAction : public GameAction {
public:
    static constexpr float DURATION = 2; // seconds

    using GameAction::GameAction;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void LoadNextLevel();

private:
    float currentTime = 0;
    bool isLoadingNextLevel = false;
};

/// The stage is won, or the level lost: leads to the screen that says so.
class EndgameAction : public GameAction {
public:
    /// The broker's named event raised in place of the win or lose screen in an arena, whose round shows
    /// its own result.
    static constexpr const char* kShowRoundResult = "show_round_result";

    using GameAction::GameAction;
    void OnEnter() override;

private:
    Routine ShowResult();
    void AnnounceCampaignWin();
    void OpenWinScreen();

    /// As it was on entry.
    GameMode gameMode = GameMode::Campain;
};

} // namespace game
